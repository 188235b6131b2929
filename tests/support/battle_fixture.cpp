/*
 * Sets up the battle in an offline room and steps it frame by frame. The constructor brings up the
 * engine, the services and the room, but the scene is loaded by Start, which must run before the
 * helpers that reach for the board. Time moves only through Seconds; the pointer helpers and Put
 * call it themselves, so their effect can be checked as soon as they return.
 */
#include "tests/support/battle_fixture.h"

#include <fmt/format.h>

#include "app/common_controller.h"
#include "app/debug_mode.h"
#include "app/prefs.h"
#include "app/scenes.h"
#include "battle/board/dice_battle_service.h"
#include "battle/game_controller.h"
#include "battle/game_scene_service.h"
#include "battle/realtime/dice_battle_pool.h"
#include "battle/realtime/relay_event_service.h"
#include "battle/social/emote_service.h"
#include "engine/scene/scene_manager.h"
#include "menu/collection/dice_service.h"
#include "mobs/mob_service.h"
#include "popups/battle/popup_boss_arrive_service.h"
#include "popups/battle/popup_dice_info_in_game_service.h"
#include "popups/battle/popup_emotion_chooser_service.h"
#include "popups/battle/popup_emotion_service.h"
#include "popups/battle/popup_give_up_service.h"
#include "popups/popup_factory.h"
#include "popups/popup_service.h"

namespace pipfort {

BattleFixture::BattleFixture(MobSource mobSource, bool isDrawn) : window(540, 960, isDrawn) {
    Log::SetPrintLevel(LogType::Exception);
    // The engine takes the window's views, so it is made here, after the window; being optional,
    // it can also be taken down ahead of the other members.
    engine.emplace(EngineOptions{clock, 1, {}, &window.Views()});
    Preferences::SetInt(Prefs::TUTORIAL, 2);
    RegisterServices(mobSource);
    // Resolved before the tables event, so that these services exist when it is raised.
    _container->Resolve<GameController>();
    _container->Resolve<CommonController>();
    _container->Resolve<IEmoteService>();
    _container->Resolve<IDiceService>();
    EventController::Invoke<EventMessage::OnTablesLoaded>();

    // Offline mode and the pool are set before joining, and the frames after it let the join
    // finish.
    room->SetOfflineMode(true);
    room->SetPool(std::make_unique<DiceBattlePool>());
    room->JoinOrCreateRoom("test", {});
    Seconds(0.1);
    // Only describes the scene; the callback that adds its manager runs when the scene is loaded.
    SceneManager::SetScenes(
        {{kGameSceneName, "scenes/GameScene", [](Object& scene) { scene.Add<GameSceneManager>(); }}});
}

// The engine goes first, while the services its objects may still use are alive. The log is
// checked last, so exceptions logged during the teardown fail the test too.
BattleFixture::~BattleFixture() {
    engine.reset();
    _container->ReleaseAll();
    EXPECT_EQ(log.Exceptions(), 0);
}

void BattleFixture::RegisterServices(MobSource mobSource) {
    _registry.RegisterInstance<IServiceProvider>(std::make_shared<ServiceProvider>(*_container));
    _registry.RegisterInstance<IFactoryService<IPopup>>(std::make_shared<PopupFactory>(*_container));
    _registry.RegisterInstance<IServerService>(fixedTables);
    _registry.RegisterInstance<IMatchmakingService>(match);
    _registry.RegisterInstance<ICharacterService>(profile);
    if (mobSource == MobSource::Mock) {
        _registry.RegisterInstance<IMobService>(mobs);
    } else {
        _registry.Register<IMobService, MobService>();
    }
    _registry.Register<GameController>();
    _registry.Register<CommonController>();
    _registry.Register<IDiceService, DiceService>();
    _registry.Register<IGameSceneService, GameSceneService>();
    _registry.Register<IDiceBattleService, DiceBattleService>();
    _registry.Register<RelayEventService>();
    _registry.Register<IEmoteService, EmoteService>();
    _registry.Register<IPopupService, PopupService>();
    _registry.Register<IPopupBossArriveService, PopupBossArriveService>();
    _registry.Register<IPopupDiceInfoInGameService, PopupDiceInfoInGameService>();
    _registry.Register<IPopupEmotionChooserService, PopupEmotionChooserService>();
    _registry.Register<IPopupEmotionService, PopupEmotionService>();
    _registry.Register<IPopupGiveUpService, PopupGiveUpService>();
}

// Every type in the deck must be in the dice catalogue, as the search result is copied unchecked.
// Entries are added to the match's deck, not put in place of it, so a second call would lengthen
// it.
void BattleFixture::Start(const Deck& deck) {
    const auto& catalogue = _container->Resolve<IDiceService>()->AllDiceList();
    for (const DiceType type : deck) {
        match->deck.push_back(*std::ranges::find(catalogue, type, &DiceAttributes::diceType));
    }
    // Offline rooms always get the bot's component; it plays only where a test wants it to.
    DebugMode::bot = match->isBot;
    // The scene is not there at once, so single frames run until its manager exists.
    SceneManager::Load(kGameSceneName);
    while (!GameSceneManager::Instance()) Seconds(0);
    // Resolved once the scene's manager exists and before the scene is announced as loaded.
    _container->Resolve<RelayEventService>();
    EventController::Invoke<EventMessage::OnSceneLoaded>(kGameSceneIndex);
    Seconds(0.1);
}

// Runs at least one frame, so Seconds(0) means exactly one, and other times are rounded up to
// whole frames. The clock moves first, so the frame sees the new time.
void BattleFixture::Seconds(double seconds) {
    do {
        clock.Advance(SteppedEngine::kFrame);
        engine->RunFrame();
        window.Settle();
    } while ((seconds -= SteppedEngine::kFrame) > 0);
}

void BattleFixture::Press(Vec2 position) {
    window.Press(position);
    Seconds(0);
}

// The move gets a frame of its own, so a drag reaches its last position before the finger is
// lifted.
void BattleFixture::Release(Vec2 position) {
    window.Move(position);
    Seconds(0);
    window.Release(position);
    Seconds(0);
}

void BattleFixture::Tap(const std::string& name) {
    // A missing object ends only this helper, not the calling test, which goes on with the failure
    // recorded.
    ASSERT_TRUE(Find(name)) << name;
    // Kept from before the press, so the release lands on the same point even if the object moves
    // or disappears.
    const Vec2 position = Find(name)->Position();
    Press(position);
    Release(position);
}

// The halfway point makes the finger travel instead of jumping straight to the target.
void BattleFixture::Drag(int from, int to) {
    Press(SlotPosition(from));
    window.Move(Lerp(SlotPosition(from), SlotPosition(to), 0.5f));
    Release(SlotPosition(to));
}

// The slot must hold a dice after that one frame, because the result is dereferenced.
Dice& BattleFixture::Put(DiceType type, int grade, int slot, bool isPlayer) {
    GameController::GetDice(grade, View().Field(isPlayer)[slot], !isPlayer, true, type, false);
    Seconds(0);
    return *At(slot, isPlayer);
}

// Hands the event straight to the service, past the network. No frame runs here, so effects that
// take time need a call to Seconds.
void BattleFixture::Receive(std::uint8_t code, const relay::Value& payload) {
    _container->Resolve<RelayEventService>()->OnEvent(code, payload, {});
}

std::string BattleFixture::Board(bool isPlayer) {
    std::string board;
    for (const Ref<Dice>& dice : DiceOn(View().Field(isPlayer))) {
        board +=
            fmt::format("{}:{}{} ", dice->diceSlot->index, DiceTypeName(dice->Type()), dice->CurrentGrade());
    }
    return std::string(Trim(board));
}

// Looks at each root's own name before searching below it; the first match in root order wins.
Object* BattleFixture::Find(const std::string& name) {
    for (const Ref<Object>& root : Object::Roots()) {
        if (root->Name() == name) return root.Get();
        if (Object* found = root->TryFind(name)) return found;
    }
    return nullptr;
}

// A missing object yields "no " and its name, so a failed comparison says what was absent. An
// object without a Text gets one added by the lookup.
std::string BattleFixture::TextOf(const std::string& name) {
    return Find(name) ? Find(name)->GetOrAdd<Text>().GetText() : "no " + name;
}

}  // namespace pipfort
