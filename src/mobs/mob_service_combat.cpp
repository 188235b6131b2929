// The mob service's part in a fight: targets, damage and heals, and what a kill brings.
#include <algorithm>
#include <cstring>

#include "api/profile/i_character_service.h"
#include "battle/dice/dice.h"
#include "battle/field_layout.h"
#include "battle/game_scene_manager.h"
#include "battle/i_game_scene_service.h"
#include "battle/realtime/realtime.h"
#include "battle/realtime/relay_events.h"
#include "engine/base/numbers.h"
#include "engine/runtime/random.h"
#include "engine/runtime/time.h"
#include "mobs/mob.h"
#include "mobs/mob_pooling_objects.h"
#include "mobs/mob_service.h"
#include "net/auth/parlo_auth_communicator.h"
#include "popups/battle/info_popup.h"
#include "services/match/i_matchmaking_service.h"

namespace pipfort {

// The prefix is part of the printed text, so it also counts towards the width that a number needs.
struct NumberStyle {
    const char* prefix;
    NumberLook look;
    bool priority;
};

namespace {

constexpr NumberStyle kHit{"", kHitLook, false};
constexpr NumberStyle kCriticalHit{"", kCriticalHitLook, true};
constexpr NumberStyle kHeal{"+", kHealLook, true};
// A number may stand a little to either side of the mob.
constexpr float kNumberScatter = 0.1f;
// Every screen shows this much of the canvas.
constexpr Rect kScreen{{-kCanvasWidth / 2, -kCanvasHeight / 2}, {kCanvasWidth / 2, kCanvasHeight / 2}};

// Half the size to either side of the middle: a board of 4 by 2 around (0, -2) reaches from (-2,
// -3) to (2, -1).
Rect BoardArea(bool isPlayer) {
    const Vec2 middle = field::BoardCenter(isPlayer);
    return {middle - field::BoardSize() / 2, middle + field::BoardSize() / 2};
}

// The count begins again at 0 once a hint is given, so these two are not running totals of the
// same kills.
constexpr int kKillsBeforeMerging = 3;
constexpr int kKillsBeforePowerUp = 7;

}  // namespace

// A number without a place is not shown. The bars stand still in a match, but a window may change its shape.
void MobService::ShowNumber(Mob& mob, float value, const NumberStyle& style) {
    // The mob shows that it was hit even if its number finds no place below.
    mob.DamageAnim();
    const float scatter = Random::Range(-kNumberScatter, kNumberScatter) * kCanvasUnitsPerWorldUnit;
    const GameSceneManager& view = *GameSceneManager::Instance();
    if (!view.InfoPopupPoolingObjects->HasFree()) return;
    // The exchange stores this frame and yields the previous one. So the first number of a frame
    // rebuilds the field and forgets the mobs without room, and the later ones reuse both.
    if (std::exchange(_numberFieldFrame, Time::Frame()) != Time::Frame()) {
        _numberField = {kScreen, {BoardArea(true), BoardArea(false)}, view.BarAreas()};
        _mobsWithoutRoom.clear();
    }
    // Under heavy fire most hits find no room, and nothing makes room before the next frame.
    if (std::ranges::find(_mobsWithoutRoom, mob.ID) != _mobsWithoutRoom.end()) return;
    // A heal of 125 takes four letters, the plus sign and three digits.
    const std::size_t letters = std::strlen(style.prefix) + WholeNumberLength(value);
    const std::optional<Vec2> place = _numberPlaces.Take(mob.Owner().Position() + Vec2{scatter, 0}, letters,
                                                         style.look.fontSize, _numberField, Time::Now());
    if (!place) return _mobsWithoutRoom.push_back(mob.ID);
    _gameSceneService.InfoPopup(style.prefix, value, style.look.fontSize, *place / kCanvasUnitsPerWorldUnit,
                                style.look.color, style.priority);
}

void MobService::GetMobTarget(Dice& dice) {
    if (_isGameOver) return;
    const MobPoolingObjects& pool = GameSceneManager::Instance()->MobPool(dice.isPlayer);
    Mob* mob = _targeting.Choose(pool.pooledMobs, dice.Attributes(), dice.isPlayer);
    // A mob that has barely entered the path is not shot at yet. The die then keeps the target it
    // had.
    if (!mob || mob->Progress() <= kMobInPlayProgress) return;
    dice.target = mob;
    // Only a change of target is sent, so repeated shots at one mob cost no traffic. The side is
    // turned round because this player's board is the opponent's on the receiving client.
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
        // Takes the first user who is not this player: a criticalDamage of 50 gives (50 + 100) /
        // 100 = 1.5. If there is none, this player's own multiplier serves.
        for (const RoomJoinUser& user : room->users) {
            if (user.id != ParloAuthCommunicator::UserID())
                return (static_cast<float>(user.criticalDamage) + 100) / 100;
        }
    }
    return _characterService.CriticalDamage();
}

// The bonuses multiply: 100 damage with a critical multiplier of 1.5 on a mob cracked by 0.2 comes
// to 180. The sign is tested after them, so a killing hit deals and shows exactly the hit points
// that are left, without any bonus.
void MobService::OnDamage(float damage, bool criticalHit, Mob& mob) {
    if (_isGameOver || damage == 0) return;
    if (criticalHit) damage *= CriticalMultiplier(mob);
    if (mob.IsCracked()) damage *= 1 + mob.CrackedModifier();
    if (damage < 0) damage = mob.HP();

    // Only the master changes hit points here; the other clients still count the damage and show
    // the number.
    if (Realtime().IsMasterClient()) mob.SetHP(mob.HP() - damage);
    if (mob.isPlayer) _gameSceneService.SetCurrentDPS(_gameSceneService.CurrentDPS() + damage);
    if (mob.HP() <= 0) {
        OnMobDie(mob);
        Tutorial(mob.isPlayer, kTutorialBuying, kKillsBeforeMerging, "Gesture");
        Tutorial(mob.isPlayer, kTutorialDragged, kKillsBeforePowerUp, "PowerUP");
    }
    ShowNumber(mob, damage, criticalHit ? kCriticalHit : kHit);
}

void MobService::OnHeal(float value, Mob& mob) {
    if (_isGameOver || value == 0) return;
    if (Realtime().IsMasterClient()) mob.SetHP(mob.HP() + value);
    ShowNumber(mob, value, kHeal);
}

void MobService::OnMobDie(Mob& mob) {
    // Only the master settles a kill, and an inactive mob has already been settled, so several
    // hits at once bring one reward.
    if (!Realtime().IsMasterClient() || !mob.IsActive()) return;
    // First of all, so that nothing that its death sets off can kill it again.
    mob.Despawn();
    // From here on the despawned mob is still read for its type, wave, side and reward, so Despawn
    // must leave these as they are.
    if (mob.HoldsBossWave()) EventController::Invoke<EventMessage::OnBossKilled>(mob.isPlayer);
    if (IsThrownBack(mob)) _spawner.Spawn(!mob.isPlayer, mob.mobType, mob.waveCount, true);
    PayReward(mob.spReward, mob.isPlayer);
}

bool MobService::IsThrownBack(const Mob& mob) const {
    // A mob crosses over once at most, since the copy is laid; otherwise two players could throw
    // it to and fro without end. Summoned mobs stay out of this too.
    if (IsPvE() || mob.isLaid || !mob.canBeLaid || mob.mobSummonType != MobSummonType::DEFAULT) return false;
    return !IsTutorial() || _gameSceneService.TutorialState() >= kTutorialEnded;
}

// In co-op the partner earns from both lanes, and the master only from its own.
void MobService::PayReward(int spReward, bool isPlayer) {
    // For a reward of 10 in PvP, a mob on the own lane pays this player 10, and one on the other
    // lane sends 10 to the opponent. A bot's points are kept on this client, so they are added
    // here too. In PvE a mob on the own lane pays both sides here and is also sent to the partner.
    if (!isPlayer || IsPvE()) relay_event::kMobDie.Send(spReward);
    if (!isPlayer && !_matchmakingService.IsBot()) return;
    _gameSceneService.PlusSP(spReward, isPlayer);
    if (IsPvE()) _gameSceneService.PlusSP(spReward, !isPlayer);
}

void MobService::GetOnMobDie(int spReward) {
    // The sender has already chosen who earns, so the points go to the receiver's own side.
    _gameSceneService.PlusSP(spReward, true);
}

void MobService::Tutorial(bool isPlayer, int tutorialState, int mobCount, const char* state) {
    // A kill calls this once for each hint, and the state lets at most one of the calls count.
    // Kills on the other lane never do.
    if (!isPlayer || _gameSceneService.TutorialState() != tutorialState || !IsTutorial()) return;
    if (++_tutorialMobCount < mobCount) return;
    _tutorialMobCount = 0;
    _gameSceneService.Tutorial(state);
}

}  // namespace pipfort
