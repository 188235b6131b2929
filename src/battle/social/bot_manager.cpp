/*
 * Plays the bot's side in one routine, which StartGame starts and GameOver or OnDestroy stops.
 * Each pass lists the bot's taken slots, merges pairs if the board is full, asks for one die and
 * then powers up types held at least twice. MergeRoutine shortens that list as it goes, and the
 * remaining length decides whether the pass powers anything up. The list belongs to BotRoutine,
 * which waits for MergeRoutine to finish before using it again.
 */
#include "battle/social/bot_manager.h"

#include <algorithm>

#include "app/debug_mode.h"
#include "app/routines/routine_controller.h"
#include "app/text/localization_controller.h"
#include "battle/board/merge_dictionary.h"
#include "battle/dice/dice.h"
#include "battle/field_layout.h"
#include "battle/game_controller.h"
#include "battle/game_scene_manager.h"
#include "battle/i_game_scene_service.h"
#include "engine/base/numbers.h"
#include "engine/runtime/random.h"
#include "engine/ui/text.h"

namespace pipfort {
namespace {

constexpr double kFirstPassSeconds = 1;
constexpr double kPassSeconds = 0.2;
constexpr int kShortestThoughtSeconds = 1;
constexpr int kLongestThoughtSeconds = 2;
constexpr int kTutorialPasses = 4;
constexpr int kDiceBeforePowerUps = 5;
constexpr int kFirstNuclearWave = 4;

DiceSlots TakenSlots() {
    DiceSlots slots = GameSceneManager::Instance()->Field(false);
    std::erase_if(slots, [](const Ref<DiceSlot>& slot) { return !slot->isSlotTaken; });
    return slots;
}

bool CanMerge(const Ref<DiceSlot>& slot) {
    return slot->dice && !slot->dice->isSealed;
}

// The rules are the outer loop, so a match under an earlier rule wins over one under a later rule,
// whatever the order of the slots.
Ref<DiceSlot> FindPartner(const DiceSlots& slots, const Ref<DiceSlot>& slot) {
    if (!CanMerge(slot)) return nullptr;
    for (const auto& [type, node] : GameController::GetMergeDictionary().DiceMergeDictionary) {
        for (const Ref<DiceSlot>& other : slots) {
            if (other != slot && CanMerge(other) &&
                node.mergeRule(*other->dice->Stats(), *slot->dice->Stats())) {
                return other;
            }
        }
    }
    return nullptr;
}

// The bot reads the wave off the duel's counter, as a player would. In co-op that stays empty, so it keeps
// its nuclear dice.
int WaveNumber() {
    const std::string counter = GameSceneManager::Instance()->waveCountText->GetText();
    // Cuts the caption off by its length. The std::min keeps substr from throwing when the counter
    // is shorter than the caption. Text without a number counts as wave 0, which is below
    // kFirstNuclearWave.
    const std::size_t caption = LocalizationController::GetString("GAME_WAVE").size();
    return ParseInt(counter.substr(std::min(caption, counter.size()))).value_or(0);
}

// After the first merge of a pass the board has room again, and only single pips are still worth merging.
bool IsWorthMerging(const Dice& partner, const DiceSlots& slots) {
    // On a full list a partner of grade 3 passes. Once a merge has taken two slots out, grade 3 is
    // refused and grade 1 still passes.
    if (partner.CurrentGrade() != 1 && std::ssize(slots) < field::kSlotCount) return false;
    return partner.Type() != DiceType::nuclear || WaveNumber() >= kFirstNuclearWave;
}

void PowerUpPairs(const DiceSlots& slots) {
    const auto dices = DiceOn(slots);
    for (auto gone = dices.size(); gone < slots.size(); ++gone) Log::Error("asdasd");
    for (const Ref<Dice>& dice : dices) {
        // Counted for each die, not each type: three fire dice ask for three power-ups of fire in
        // one pass.
        if (std::ranges::count(dices, dice->Type(), [](const Ref<Dice>& other) { return other->Type(); }) >=
            2) {
            GameController::PowerUp(dice->Type(), true);
        }
    }
}

}  // namespace

void BotManager::OnCreate() {
    _subscriptions.Add<EventMessage::StartGame>(this, &BotManager::StartGame);
    _subscriptions.Add<EventMessage::GameOver>(this, &BotManager::GameOver);
}

void BotManager::OnDestroy() {
    StopIfAny(_routine);
    _subscriptions.Clear();
}

void BotManager::StartGame() {
    if (DebugMode::bot) _routine = RoutineController::StartRoutine(BotRoutine(), "BotRoutine");
}

void BotManager::GameOver() {
    _isGameOver = true;
    StopIfAny(_routine);
}

Routine BotManager::BotRoutine() {
    co_await WaitSeconds(kFirstPassSeconds);
    while (!_isGameOver && !(IsTutorial() && _tutorialCount >= kTutorialPasses)) {
        DiceSlots slots = TakenSlots();
        if (std::ssize(slots) == field::kSlotCount) co_await MergeRoutine(&slots);
        GameController::GetDice(1, nullptr, true, false, DiceType::none, false);
        // The die just asked for is not in the list, nor are the slots of merged pairs, so at
        // least six others must be left.
        if (std::ssize(slots) > kDiceBeforePowerUps) PowerUpPairs(slots);
        ++_tutorialCount;
        co_await WaitSeconds(kPassSeconds);
    }
}

Routine BotManager::MergeRoutine(DiceSlots* slots) {
    // The loop walks a copy because it erases from the list itself. The find below skips a slot
    // already used up as an earlier die's partner.
    const DiceSlots scan = *slots;
    for (const Ref<DiceSlot>& slot : scan) {
        if (std::ranges::find(*slots, slot) == slots->end()) continue;
        const Ref<DiceSlot> partnerSlot = FindPartner(*slots, slot);
        if (!partnerSlot) continue;
        const Ref<Dice> dice = slot->dice;
        const Ref<Dice> partner = partnerSlot->dice;
        // The range of whole numbers leaves out its upper end, so this waits 1 or 2 seconds.
        co_await WaitSeconds(Random::Range(kShortestThoughtSeconds, kLongestThoughtSeconds + 1));
        // Either die may have gone during the wait. A pair turned down here stays in the list and
        // can come up again from the partner's slot.
        if (!dice || !partner || !IsWorthMerging(*partner, *slots)) continue;
        // The pair was tested the other way round, so a one-way rule may come to nothing here.
        partnerSlot->OnMerge(*dice);
        std::erase(*slots, slot);
        std::erase(*slots, partnerSlot);
    }
}

}  // namespace pipfort
