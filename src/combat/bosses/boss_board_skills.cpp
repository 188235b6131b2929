#include "combat/bosses/boss_board_skills.h"

#include "battle/dice/dice.h"
#include "battle/dice/dice_address.h"
#include "battle/field_layout.h"
#include "battle/game_controller.h"
#include "battle/game_scene_manager.h"
#include "battle/realtime/realtime.h"
#include "battle/realtime/relay_events.h"
#include "battle/realtime/room_memory.h"
#include "combat/bosses/board_curses.h"
#include "engine/runtime/random.h"
#include "engine/scene/scene_manager.h"
#include "mobs/mob.h"

namespace pipfort {
namespace {

std::vector<Ref<Dice>> PickTwo(std::vector<Ref<Dice>> dice) {
    if (dice.size() <= 2) return dice;
    const Ref<Dice> first = Random::Pick(dice);
    std::erase(dice, first);
    return {first, Random::Pick(dice)};
}

// Only the client that has placed a die can replace it.
bool OwnsBoard(bool isPlayer) {
    return isPlayer || GameController::IsBot();
}

}  // namespace

void BossBoardSkill::Cast() {
    const auto castOn = [this](bool side) {
        CastOn(DiceOn(GameSceneManager::Instance()->Field(side)), side);
    };
    castOn(_mob.isPlayer);
    if (GameController::IsPvE() && _mob.Distance() >= field::kLaneJoinDistance) castOn(!_mob.isPlayer);
}

// Raised on this client as on the other: the die's skills listen as well as the die, and this client's towers
// are the ones that fire for both boards.
void BossSilenceSkill::CastOn(const std::vector<Ref<Dice>>& dice, bool /*isPlayer*/) {
    for (const Ref<Dice>& victim : PickTwo(dice)) {
        relay_event::kSilence.Send(AddressOf(*victim), BossId());
        EventController::Invoke<EventMessage::SendSilence>(
            SkillModel{.id = victim->diceSlot->index, .isP = victim->isPlayer}, BossId());
    }
    room_memory::StoreCurses();
}

void BossSilenceSkill::OnDisable() {
    const bool releases = _isReady && !SceneManager::IsUnloading();
    BossSkill::OnDisable();
    if (!releases) return;
    _goneBossId = BossId();
    Release();
}

// A boss also walks off the field of a client whose master has fallen silent, and will release nobody.
void BossSilenceSkill::OnCreate() {
    _whileCreated.Add<EventMessage::OnMasterClientSwitched>(this, &BossSilenceSkill::OnMasterClientSwitched);
}

void BossSilenceSkill::Release() {
    if (_goneBossId == 0 || !Realtime().IsMasterClient()) return;
    const int bossId = std::exchange(_goneBossId, 0);
    EventController::Invoke<EventMessage::RemoveSilence>(bossId);
    relay_event::kRemoveSilence.Send(bossId);
    room_memory::StoreCurses();
}

void BossHypnosisSkill::CastOn(const std::vector<Ref<Dice>>& dice, bool /*isPlayer*/) {
    for (const Ref<Dice>& victim : PickTwo(dice)) {
        victim->HypnosisEffect();
        relay_event::kHypnosis.Send(AddressOf(*victim));
    }
    room_memory::StoreCurses();
}

void BossMeteorSkill::CastOn(const std::vector<Ref<Dice>>& dice, bool /*isPlayer*/) {
    if (dice.empty()) return;
    Dice& victim = *Random::Pick(dice);
    relay_event::kMeteor.Send(AddressOf(victim, _param1));
    victim.MeteorEffect(_param1);
}

void BossDegradeSkill::CastOn(const std::vector<Ref<Dice>>& dice, bool isPlayer) {
    std::vector<int> slots;
    for (std::size_t i = 0; i < dice.size() / 2; ++i) slots.push_back(dice[i]->diceSlot->index);
    if (OwnsBoard(isPlayer)) return BoardCurses::Degrade(isPlayer, slots);
    relay_event::kDegrade.Send(slots);
}

void BossMutationSkill::CastOn(const std::vector<Ref<Dice>>& /*dice*/, bool isPlayer) {
    if (OwnsBoard(isPlayer)) return BoardCurses::Mutate(isPlayer);
    relay_event::kMutation.Send();
}

}  // namespace pipfort
