/*
 * Describes each scene by name, asset and builder, then requests the start scene. The list must be
 * set before Load, which picks from it by index. The builder of the start scene runs again when
 * that scene is reloaded, so its components have to cope with a second copy of themselves.
 */
#include "app/game_application.h"

#include "app/application_pause.h"
#include "app/async_scene_loader.h"
#include "app/composition_root.h"
#include "app/debug_mode.h"
#include "app/merivon_timer.h"
#include "app/scenes.h"
#include "battle/game_scene_manager.h"
#include "engine/scene/scene_manager.h"
#include "menu/main/main_scene_manager.h"
#include "services/analytics/attribution_manager.h"
#include "services/analytics/social_tracker.h"

namespace pipfort {
namespace {

void BuildStartScene(Object& scene) {
    const std::vector<DebugDice> debugDeck{
        {DiceType::fire}, {DiceType::air}, {DiceType::electric}, {DiceType::poison}, {DiceType::ice}};
    // These components get objects of their own, so a duplicate that destroys its owner, as
    // MerivonTimer does, takes nothing else of the scene with it.
    Object::Create("DebugMode", &scene).Add<DebugMode>(debugDeck);
    Object::Create("CompositionRoot", &scene).Add<CompositionRoot>();
    Object::Instantiate<AsyncSceneLoader>("scenes/LoadingScreen", &scene);
    Object::Create("MerivonTimer", &scene).Add<MerivonTimer>();
    Object::Create("SocialTracker", &scene).Add<SocialTracker>();
    Object::Create("AttributionManager", &scene).Add<AttributionManager>();
    scene.Add<ApplicationPause>();
    // The start waits seconds for the server, time enough to make the menu's view before it is needed.
    SceneManager::MakeReady(kMainSceneName);
}

}  // namespace

void StartApplication() {
    SceneManager::SetScenes({
        {kStartSceneName, "scenes/StartScene", BuildStartScene},
        {kMainSceneName, "scenes/MainScene", [](Object& scene) { scene.Add<MainSceneManager>(); }},

        {kGameSceneName, "scenes/GameScene", [](Object& scene) { scene.Add<GameSceneManager>(); }},
    });
    SceneManager::Load(kStartSceneIndex);
}

}  // namespace pipfort
