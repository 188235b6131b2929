// The mob service's part in a fight: targets, damage and heals, and what a kill brings.
#include <algorithm>
#include <array>

#include "api/profile/i_character_service.h"
#include "battle/dice/dice.h"
#include "battle/game_scene_manager.h"
#include "battle/i_game_scene_service.h"
#include "battle/realtime/realtime.h"
#include "battle/realtime/relay_events.h"
#include "engine/runtime/random.h"
#include "mobs/mob.h"
#include "mobs/mob_pooling_objects.h"
#include "mobs/mob_service.h"
#include "net/auth/parlo_auth_communicator.h"
#include "services/match/i_matchmaking_service.h"

namespace pipfort {
namespace {

struct NumberStyle {
    const char* prefix;
    float fontSize;
    Color color;
    bool priority;
};

constexpr NumberStyle kHit{"", 40, kWhite, false};
constexpr NumberStyle kCriticalHit{"", 50, {0.93f, 0.2f, 0.2f}, true};
constexpr NumberStyle kHeal{"+", 40, {0.2f, 0.7f, 0.2f}, true};
constexpr float kNumberScatter = 0.3f;
// Hits on one mob come in bursts, and on a lane that runs up the screen each number would rise into the one
// before. So they take turns at eight places around the mob, in world units: four columns, the odd ones
// higher so that two side by side never read as one long number, and a second layer above. The order keeps
// each number far from the one before.
constexpr std::array<Vec2, 8> kNumberPlaces{{{-0.25f, 0.27f},
                                             {0.75f, 0.81f},
                                             {-0.75f, 0.54f},
                                             {0.25f, 0},
                                             {0.75f, 0.27f},
                                             {-0.25f, 0.81f},
                                             {0.25f, 0.54f},
                                             {-0.75f, 0}}};
// Beside a lane at the screen's edge, or at the top of one, the places move in, so that they stay apart.
constexpr Vec2 kNumberPlacesReach{1.95f, 3.4f};

constexpr int kKillsBeforeMerging = 3;
constexpr int kKillsBeforePowerUp = 7;

void ShowNumber(IGameSceneService& scene, Mob& mob, float value, const NumberStyle& style) {
    mob.DamageAnim();
    Vec2 middle = mob.WorldPosition() + Vec2{Random::Range(0.0f, kNumberScatter), 0};
    middle = {std::clamp(middle.x, -kNumberPlacesReach.x, kNumberPlacesReach.x),
              std::min(middle.y, kNumberPlacesReach.y)};
    const Vec2 position = middle + kNumberPlaces[mob.numberTurn++ % kNumberPlaces.size()];
    scene.InfoPopup(style.prefix, value, style.fontSize, position, style.color, style.priority);
}

}  // namespace

void MobService::GetMobTarget(Dice& dice) {
    if (_isGameOver) return;
    const MobPoolingObjects& pool = GameSceneManager::Instance()->MobPool(dice.isPlayer);
    Mob* mob = _targeting.Choose(pool.pooledMobs, dice.Attributes(), dice.isPlayer);
    if (!mob || mob->Progress() <= kMobInPlayProgress) return;
    dice.target = mob;
    if (std::exchange(dice.targetID, mob->ID) != mob->ID && dice.diceSlot) {
        relay_event::kTarget.Send(dice.diceSlot->index, mob->ID, !dice.isPlayer);
    }
}

void MobService::NetworkGetTarget(int diceSlot, int targetID, bool isPlayer) {
    if (_isGameOver) return;
    const GameSceneManager& view = *GameSceneManager::Instance();
    const auto& mobs = view.MobPool(isPlayer).pooledMobs;
    const auto mob = std::ranges::find(mobs, targetID, [](const Ref<Mob>& each) { return each->ID; });
    const Ref<DiceSlot> slot = SlotAt(view.Field(isPlayer), diceSlot);
    if (mob == mobs.end() || !slot || !slot->dice) return;
    slot->dice->target = *mob;
    slot->dice->targetID = targetID;
}

// The mobs of the other path are hit by the other player's dice.
float MobService::CriticalMultiplier(const Mob& mob) const {
    const auto& room = _matchmakingService.RoomData();
    if (!mob.isPlayer && room && !Realtime().IsOfflineMode() && !IsTutorial()) {
        for (const RoomJoinUser& user : room->users) {
            if (user.id != ParloAuthCommunicator::UserID())
                return (static_cast<float>(user.criticalDamage) + 100) / 100;
        }
    }
    return _characterService.CriticalDamage();
}

void MobService::OnDamage(float damage, bool criticalHit, Mob& mob) {
    if (_isGameOver || damage == 0) return;
    if (criticalHit) damage *= CriticalMultiplier(mob);
    if (mob.IsCracked()) damage *= 1 + mob.CrackedModifier();
    if (damage < 0) damage = mob.HP();

    if (Realtime().IsMasterClient()) mob.SetHP(mob.HP() - damage);
    if (mob.isPlayer) _gameSceneService.SetCurrentDPS(_gameSceneService.CurrentDPS() + damage);
    if (mob.HP() <= 0) {
        OnMobDie(mob);
        Tutorial(mob.isPlayer, kTutorialBuying, kKillsBeforeMerging, "Gesture");
        Tutorial(mob.isPlayer, kTutorialDragged, kKillsBeforePowerUp, "PowerUP");
    }
    ShowNumber(_gameSceneService, mob, damage, criticalHit ? kCriticalHit : kHit);
}

void MobService::OnHeal(float value, Mob& mob) {
    if (_isGameOver || value == 0) return;
    if (Realtime().IsMasterClient()) mob.SetHP(mob.HP() + value);
    ShowNumber(_gameSceneService, mob, value, kHeal);
}

void MobService::OnMobDie(Mob& mob) {
    if (!Realtime().IsMasterClient() || !mob.IsActive()) return;
    // First of all, so that nothing that its death sets off can kill it again.
    mob.Despawn();
    if (mob.HoldsBossWave()) EventController::Invoke<EventMessage::OnBossKilled>(mob.isPlayer);
    if (IsThrownBack(mob)) _spawner.Spawn(!mob.isPlayer, mob.mobType, mob.waveCount, true);
    PayReward(mob.spReward, mob.isPlayer);
}

bool MobService::IsThrownBack(const Mob& mob) const {
    if (IsPvE() || mob.isLaid || !mob.canBeLaid || mob.mobSummonType != MobSummonType::DEFAULT) return false;
    return !IsTutorial() || _gameSceneService.TutorialState() >= kTutorialEnded;
}

// In co-op the partner earns from both lanes, and the master only from its own.
void MobService::PayReward(int spReward, bool isPlayer) {
    if (!isPlayer || IsPvE()) relay_event::kMobDie.Send(spReward);
    if (!isPlayer && !_matchmakingService.IsBot()) return;
    _gameSceneService.PlusSP(spReward, isPlayer);
    if (IsPvE()) _gameSceneService.PlusSP(spReward, !isPlayer);
}

void MobService::GetOnMobDie(int spReward) {
    _gameSceneService.PlusSP(spReward, true);
}

void MobService::Tutorial(bool isPlayer, int tutorialState, int mobCount, const char* state) {
    if (!isPlayer || _gameSceneService.TutorialState() != tutorialState || !IsTutorial()) return;
    if (++_tutorialMobCount < mobCount) return;
    _tutorialMobCount = 0;
    _gameSceneService.Tutorial(state);
}

}  // namespace pipfort
