/*
 * Turns a request for a die into a networked object: OnGetDice checks the purchase, chooses a deck
 * entry, settles the slot and instantiates the die through the realtime room. While the tutorial
 * is scripted, two counters replace the random choice of type and slot. The type has to be chosen
 * before the slot is taken, because taking the slot advances the counter that both are read from.
 * The other methods destroy dice, mirror a swap, and roll assassinations, critical hits and target
 * positions. GameOver blocks new dice until the game scene loads again.
 */
#include "battle/board/dice_battle_service.h"

#include <algorithm>
#include <array>

#include "app/debug_mode.h"
#include "app/scenes.h"
#include "app/stored_assets.h"
#include "battle/board/merge_actions.h"
#include "battle/dice/dice.h"
#include "battle/game_scene_manager.h"
#include "battle/realtime/realtime.h"
#include "battle/realtime/relay_events.h"
#include "battle/records/dice_model.h"
#include "combat/towers/tower.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/runtime/random.h"

namespace pipfort {
namespace {

struct ScriptedDie {
    DiceType type;
    int slot;
};

// The first dice of the tutorial. The two fire dice are the pair that the player is shown how to merge.
using Script = std::array<ScriptedDie, 5>;
constexpr Script kPlayerScript{{{DiceType::air, 0},
                                {DiceType::fire, 6},
                                {DiceType::metal, 11},
                                {DiceType::fire, 8},
                                {DiceType::electric, 5}}};
// If the deck has no entry of type none, the fifth request ends in ChooseEntry without a die, and
// the bot's count stays at 4.
constexpr Script kBotScript{{{DiceType::air, 13},
                             {DiceType::ice, 9},
                             {DiceType::electric, 7},
                             {DiceType::fire, 2},
                             {DiceType::none, 5}}};
// The index of the last entry in both scripts, so it has to change along with their length.
constexpr int kLastScriptedDie = 4;
constexpr int kDiceBeforeTheBattleResumes = 3;
constexpr int kTutorialPowerUp = 2;

// Appears as rn in the error log when no debug type was rolled; real rolls start at 0.
constexpr int kNoDebugRoll = -99;
constexpr float kNearestTargetPos = 0.5f;
constexpr float kFarthestTargetPos = 11;

ScriptedDie Scripted(int count, bool isBot) {
    // The clamp keeps counts beyond the script on its last entry: a count of 5 reads index 4.
    return (isBot ? kBotScript : kPlayerScript)[std::clamp(count, 0, kLastScriptedDie)];
}

// The pointer leads into the deck itself, so it holds only as long as that vector is neither
// changed nor destroyed.
const DiceAttributes* FindType(const std::vector<DiceAttributes>& deck, DiceType type) {
    const auto found = std::ranges::find(deck, type, &DiceAttributes::diceType);
    return found == deck.end() ? nullptr : &*found;
}

// The first die below the board's best grade, where the best counts as at least 6; else the first die.
Ref<Dice> ChooseUpgrade(const std::vector<Ref<Dice>>& candidates) {
    // Grades 3 and 5 leave the best at 6, so the first die is taken even though it is not the
    // highest. Grades 7 and 4 raise it to 7 and the 4 is taken if it comes second, as no die equal
    // to the best qualifies. The list must not be empty, because the fallback reads its front.
    int best = kMaxDiceGrade - 1;
    for (const Ref<Dice>& dice : candidates) best = std::max(best, dice->CurrentGrade());
    const auto found = std::ranges::find_if(
        candidates, [best](const Ref<Dice>& dice) { return dice->CurrentGrade() < best; });
    return found == candidates.end() ? candidates.front() : *found;
}

// Boards are known by whether they are the player's; these name them from the side of whoever acts.
const DiceSlots& OwnBoard(bool isBot) {
    return GameSceneManager::Instance()->Field(!isBot);
}

const DiceSlots& RivalBoard(bool isBot) {
    return GameSceneManager::Instance()->Field(isBot);
}

}  // namespace

DiceBattleService::DiceBattleService(IGameSceneService& gameSceneService, ICharacterService& characterService,
                                     IMatchmakingService& matchmakingService)
    : _gameSceneService(gameSceneService),
      _characterService(characterService),
      _matchmakingService(matchmakingService) {
    _subscriptions.Add<EventMessage::OnSceneLoaded>(this, &DiceBattleService::OnSceneLoaded);
    _subscriptions.Add<EventMessage::GameOver>(this, &DiceBattleService::OnGameOver);
}

void DiceBattleService::Dispose() {
    Log::Error("DiceBattleService is disposed");
    _subscriptions.Clear();
}

void DiceBattleService::OnSceneLoaded(int scene) {
    if (scene == kGameSceneIndex) _isGameOver = false;
}

void DiceBattleService::OnGetDice(int grade, Ref<DiceSlot> parent, bool isBot, bool isFree, DiceType type,
                                  bool isSummoned) {
    const bool isPaid = !isFree && !DebugMode::freeDice;
    // SP is only checked here. The cost is recalculated in TakeFreeSlot once a free slot is known
    // to exist, so a full board leaves it alone.
    if (_isGameOver || (isPaid && !_gameSceneService.IsSPEnoughToGetDice(isBot))) return;

    const DiceAttributes* entry = ChooseEntry(isBot, type);
    if (!entry) return;
    const DiceTemplate* diceTemplate = DiceStorageSO::ForType(entry->diceType);
    if (!diceTemplate) return Log::Error("{}", DiceTypeName(entry->diceType));

    // A die with a given parent bypasses TakeScriptedSlot, which otherwise advances the count, so
    // the step is made here. The type was already chosen with the old count.
    if (parent && IsTutorial() && _gameSceneService.TutorialState() == kTutorialDragged) {
        ++_tutorialDiceCount;
        _gameSceneService.Tutorial("OnMergeEnd");
    }
    // A given parent is used without looking at isSlotTaken, since a merge asks for the slot in
    // which one of its own dice stood.
    const Ref<DiceSlot> slot = parent ? parent : TakeFreeSlot(isBot, isPaid);
    if (!slot) return;

    const UserDataModel& side = isBot ? _gameSceneService.OppUserData() : _gameSceneService.UserData();
    // In the tutorial the player's dice get a fixed level, whatever power-ups are recorded for
    // that side.
    const int powerUp = !isBot && IsTutorial() ? kTutorialPowerUp : side.userPowerUps.Level(entry->diceType);
    const DiceModel model{grade, slot->index, powerUp, _characterService.CriticalChance(), isSummoned, isBot};
    if (Object* die = Realtime().Instantiate("dice_" + diceTemplate->recipe.name, {model.ToJson()})) {
        // During the tutorial a new die stays fixed until the state has passed the merge gesture;
        // the opponent's dice cannot be dragged at all.
        const bool knowsHowToMerge =
            !IsTutorial() || _gameSceneService.TutorialState() > kTutorialGestureShown;
        die->Get<Dice>()->SetDraggable(!isBot && knowsHowToMerge);
    }
}

int DiceBattleService::TutorialSlot(int count, bool isBot) {
    return Scripted(count, isBot).slot;
}

DiceType DiceBattleService::TutorialGetDiceType() const {
    return Scripted(_tutorialDiceCount, false).type;
}

DiceType DiceBattleService::TutorialBotGetDiceType() const {
    return Scripted(_tutorialBotDiceCount, true).type;
}

// The player's count ends the script for both sides.
bool DiceBattleService::IsScripted() const {
    // Counts 0 to 4 are scripted; at 5 both sides go over to random dice, however far the bot has
    // come.
    return IsTutorial() && _tutorialDiceCount <= kLastScriptedDie;
}

const DiceAttributes* DiceBattleService::ChooseEntry(bool isBot, DiceType type) const {
    const auto& deck = isBot ? _matchmakingService.OpponentDeckList() : _matchmakingService.UserDeckList();
    // The script overrides the type that the caller asked for.
    if (IsScripted()) return FindType(deck, isBot ? TutorialBotGetDiceType() : TutorialGetDiceType());

    const auto& debugTypes = DebugMode::diceTypeList;
    int debugRoll = kNoDebugRoll;
    // With an empty deck nothing is picked, the type stays none, and the lookup below fails and is
    // logged.
    if (type == DiceType::none && !deck.empty()) {
        type = Random::Pick(deck).diceType;
        if ((Realtime().IsOfflineMode() || DebugMode::debugMode) && !debugTypes.empty()) {
            debugRoll = Random::Range(0, static_cast<int>(debugTypes.size()));
            // A debug type still has to be in the deck, as the entry is looked up there; otherwise
            // the log shows which index was rolled.
            type = debugTypes[debugRoll];
        }
    }
    const DiceAttributes* entry = FindType(deck, type);
    if (!entry) Log::Error("diceAttributes == null rn = {}", debugRoll);
    return entry;
}

Ref<DiceSlot> DiceBattleService::TakeFreeSlot(bool isBot, bool isPaid) {
    const DiceSlots freeSlots = FreeSlots(OwnBoard(isBot));
    if (freeSlots.empty()) {
        Log::Warning("There is no free slots");
        return nullptr;
    }
    if (isPaid) _gameSceneService.ReCalculateCost(isBot);
    // The result can be null although the board has free slots, because the script insists on one
    // particular slot.
    return IsScripted() ? TakeScriptedSlot(isBot) : Random::Pick(freeSlots);
}

Ref<DiceSlot> DiceBattleService::TakeScriptedSlot(bool isBot) {
    // The count taken is the number before this die. For the player, 0 reports GetDice and places
    // the die in slot 0, while 3 and 4 report MoreDices and use slots 8 and 5.
    const int count = isBot ? _tutorialBotDiceCount++ : _tutorialDiceCount++;
    if (!isBot && count == 0) _gameSceneService.Tutorial("GetDice");
    if (!isBot && count >= kDiceBeforeTheBattleResumes) _gameSceneService.Tutorial("MoreDices");

    Ref<DiceSlot> slot = SlotAt(OwnBoard(isBot), TutorialSlot(count, isBot));
    if (!slot->isSlotTaken) return slot;
    Log::Warning("Slot not found");
    return nullptr;
}

void DiceBattleService::DestroyDice(const std::vector<Ref<Dice>>& dices) {
    for (const Ref<Dice>& dice : dices) {
        if (dice) Realtime().Destroy(dice->Owner());
    }
}

void DiceBattleService::Swap(int index, int placedIndex) {
    // The other client's own board is the rival board here, hence the false.
    const DiceSlots& board = GameSceneManager::Instance()->Field(false);
    const Ref<DiceSlot> first = SlotAt(board, index);
    const Ref<DiceSlot> second = SlotAt(board, placedIndex);
    // Everything is checked first because ExchangeDice dereferences both dice and their slots. It
    // sends no relay event, so a mirrored swap is not echoed back.
    if (index == placedIndex || !first || !second || !first->dice || !second->dice) {
        return Log::Error("Cannot swap the dice of slots {} and {}", index, placedIndex);
    }
    ExchangeDice(*first->dice, *second->dice);
}

void DiceBattleService::DiceAssassinSkill(bool isBot) {
    const auto candidates = DiceOn(RivalBoard(isBot));
    if (candidates.empty()) return;
    // PvE chooses by grade and sends nothing from here. Otherwise the victim is random, so its
    // slot index is relayed to tell the other client which die was hit.
    if (_matchmakingService.GameMode() == GameMode::PvE) {
        return ChooseUpgrade(candidates)->AssassinationPvE(_matchmakingService.IsBot());
    }
    Dice& victim = *Random::Pick(candidates);
    victim.Assassination(!isBot && _matchmakingService.IsBot());
    relay_event::kAssassination.Send(victim.diceSlot->index);
}

void DiceBattleService::CriticalHit(Tower& tower) {
    const Dice& dice = *tower.dice;
    // A chance of 5 succeeds on rolls 0 to 4, and a chance of 0 cannot succeed. A die without a
    // slot is skipped, as the relay event needs the slot's index.
    if (!dice.diceSlot || dice.CritChance() <= static_cast<float>(Random::Range(0, 100))) return;
    relay_event::kCriticalHit.Send(dice.diceSlot->index, tower.ID, !dice.isPlayer);
    tower.IsCriticalHit = true;
}

void DiceBattleService::GetTargetPos(Tower& tower) {
    const Dice& dice = *tower.dice;
    if (!dice.diceSlot) return;
    // The position is rounded to two decimals before it is stored, so the tower here uses the same
    // value that is sent: 3.14159 becomes 3.14 for both.
    tower.targetPos =
        static_cast<float>(RoundHalfEven(Random::Range(kNearestTargetPos, kFarthestTargetPos), 2));
    relay_event::kTargetPos.Send(tower.targetPos, dice.diceSlot->index, tower.ID, !dice.isPlayer);
}

}  // namespace pipfort
