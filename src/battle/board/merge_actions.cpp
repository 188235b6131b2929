/*
 * Carries out what happens when one die is dropped on another. DefaultMergeAction runs the type
 * effects while both dice still exist, then uses them up and requests one die of the next grade in
 * the target's slot. The joker, supply and swap actions follow paths of their own. Swap and
 * ExchangeDice share MoveDice, but only Swap, the local player's side of it, tells the other
 * client and stores the new slots.
 */
#include "battle/board/merge_actions.h"

#include "battle/board/dice_slot.h"
#include "battle/dice/dice.h"
#include "battle/game_controller.h"
#include "battle/game_scene_manager.h"
#include "battle/realtime/realtime.h"
#include "battle/realtime/relay_events.h"
#include "combat/skills/dice_nuclear_skill.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/runtime/random.h"
#include "popups/battle/info_popup.h"

namespace pipfort {
namespace {

// The dropped die when it is of this type, else the other when that is, else null.
Dice* OfType(DiceType type, Dice& placedDice, Dice& dice) {
    if (placedDice.Type() == type) return &placedDice;
    return dice.Type() == type ? &dice : nullptr;
}

int GradeSum(DiceType type, const Dice& placedDice, const Dice& dice) {
    // Only dice of the given type count: two nuclear dice of grade 3 give 6, while one merged with
    // a mimic of grade 3 gives 3.
    const auto gradeOf = [type](const Dice& die) { return die.Type() == type ? die.CurrentGrade() : 0; };
    return gradeOf(placedDice) + gradeOf(dice);
}

// One way only: a mimic dropped on such a die merges without its effect.
bool IsDroppedOnItsLike(DiceType type, const Dice& placedDice, const Dice& dice) {
    return placedDice.Type() == type && (dice.Type() == type || dice.Type() == DiceType::mimic);
}

void AssassinEffect(Dice& placedDice, Dice& dice) {
    // Two assassins still make a single call, since only one matching die is looked for.
    if (OfType(DiceType::assassin, placedDice, dice)) GameController::Assassination(!placedDice.isPlayer);
}

void NuclearEffect(Dice& placedDice, Dice& dice) {
    if (Dice* launcher = OfType(DiceType::nuclear, placedDice, dice)) {
        launcher->Owner().Get<DiceNuclearSkill>()->NuclearLaunch(
            GradeSum(DiceType::nuclear, placedDice, dice));
    }
}

void StashEffect(Dice& placedDice, Dice& dice) {
    const Dice* stash = OfType(DiceType::stash, placedDice, dice);
    if (!stash) return;
    // With an Effect3 of 10, two stash dice of grade 2 yield 10 * 4 = 40 SP. A fraction is cut off
    // before the SP is added.
    const float amount = stash->Effect3() * static_cast<float>(GradeSum(DiceType::stash, placedDice, dice));
    GameController::PlusSP(TruncateToInt(amount), placedDice.isPlayer);
    GameController::InfoPopup("+", amount, kSpGainLook.fontSize, dice.diceSlot->Owner().WorldPosition(),
                              kSpGainLook.color, false);
}

void SummonEffect(Dice& placedDice, Dice& dice) {
    if (!IsDroppedOnItsLike(DiceType::summon, placedDice, dice)) return;
    // Both merging dice still hold their slots at this point, so the summoned die cannot take the
    // place that the merged one needs.
    const DiceSlots freeSlots = FreeSlots(GameSceneManager::Instance()->Field(placedDice.isPlayer));
    if (freeSlots.empty()) return;
    const Ref<DiceSlot> slot = Random::Pick(freeSlots);
    if (slot->dice) Log::Warning("BAGULYA has found");
    // The inner max keeps the upper bound from falling below 1: a grade of 1 would otherwise give
    // 0, while a grade of 4 gives the bounds 1 and 3.
    const int grade = Random::Range(1, std::max(1, placedDice.CurrentGrade() - 1));
    GameController::GetDice(grade, slot, !placedDice.isPlayer, true, DiceType::none, true);
}

void PortalEffect(Dice& placedDice, Dice& dice) {
    if (!IsDroppedOnItsLike(DiceType::portal, placedDice, dice)) return;
    constexpr auto kPortal = MobSummonType::PORTAL;
    const bool isPvE = GameController::IsPvE();
    const bool side = placedDice.isPlayer;
    // The effect is a percentage, so 50 becomes a factor of 0.5.
    const float hp = (isPvE ? placedDice.Effect2() : placedDice.Effect1()) / 100;
    // Only the master client spawns mobs; the other client relays the request instead. In PvE the
    // master spawns one on each side, otherwise only on the side opposite the merging player.
    if (Realtime().IsMasterClient()) {
        if (isPvE) GameController::SpawnMob(side, hp, kPortal, kPortalMobType, kPortalStartPoint, 0);
        GameController::SpawnMob(!side, hp, kPortal, kPortalMobType, kPortalStartPoint, 0);
    } else if (isPvE) {
        relay_event::kPortalPvE.Send(side, hp, kPortal, kPortalMobType, kPortalStartPoint, 0);
    } else {
        relay_event::kPortal.Send(side, hp, kPortal, kPortalMobType, kPortalStartPoint);
    }
}

// Also here when the room has been left, and the network removes nothing.
void UseUp(const std::vector<Ref<Dice>>& dices) {
    GameController::DestroyDice(dices);
    for (const Ref<Dice>& dice : dices) Destroy(dice);
}

}  // namespace

void MergeActions::JokerMergeAction(Dice& placedDice, Dice& dice) {
    // When both are jokers, the dropped one acts. Neither die is passed to UseUp here.
    if (placedDice.Type() == DiceType::joker) {
        placedDice.JokerEffect(dice.Type());
    } else {
        dice.JokerEffect(placedDice.Type());
    }
}

void MergeActions::Swap(Dice& placedDice, Dice& dice) {
    if (placedDice.CurrentGrade() != dice.CurrentGrade()) return;
    // The skills let go of their neighbours before the other client hears of the swap.
    EventController::Invoke<EventMessage::PreSwap>();
    // The indices have to be read before MoveDice, which changes the diceSlot of both dice;
    // StoreSlot comes after it to see the new slots.
    relay_event::kSwap.Send(dice.diceSlot->index, placedDice.diceSlot->index);
    MoveDice(placedDice, dice);
    placedDice.StoreSlot();
    dice.StoreSlot();
}

void MergeActions::SupplyMergeAction(Dice& placedDice, Dice& dice) {
    // The target stays on the board and receives the effect; only the dropped die is used up.
    dice.SupplyEffect(dice.Type());
    UseUp({placedDice});
}

void MergeActions::DefaultMergeAction(Dice& placedDice, Dice& dice) {
    // Grade, slot and side are read before UseUp destroys the dice that hold them. Two dice of
    // grade 3 lead to one of grade 4.
    const int grade = placedDice.CurrentGrade() + 1;
    const Ref<DiceSlot> slot = dice.diceSlot;
    const bool isBot = !placedDice.isPlayer;
    // The effects need both dice alive and in their slots, so they come before UseUp. Each one
    // checks the types itself and does nothing when they do not fit.
    for (const auto effect : {AssassinEffect, NuclearEffect, StashEffect, SummonEffect, PortalEffect}) {
        effect(placedDice, dice);
    }
    UseUp({placedDice, dice});
    // The slot is given and the die is free; type none leaves the new type to the deck draw or the
    // tutorial script.
    GameController::GetDice(grade, slot, isBot, true, DiceType::none, false);
}

void ExchangeDice(Dice& first, Dice& second) {
    // Announced before anything moves, while both dice still stand in their old slots.
    EventController::Invoke<EventMessage::PreSwap>();
    MoveDice(first, second);
}

void MoveDice(Dice& first, Dice& second) {
    // Kept because the first Place changes second.diceSlot. With first in slot 2 and second in
    // slot 7, second moves to 2, and without this reference first would be placed in 2 as well.
    DiceSlot& secondSlot = *second.diceSlot;
    first.diceSlot->Place(second);
    second.StartAnim();
    secondSlot.Place(first);
    first.StartAnim();
    // Both events wait until the two dice are placed, so listeners find the final slots and
    // positions.
    EventController::Invoke<EventMessage::SetBulletStartPos>();
    EventController::Invoke<EventMessage::Swap>();
}

}  // namespace pipfort
