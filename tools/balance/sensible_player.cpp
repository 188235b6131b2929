/*
 * Chooses and performs one action for each call of Move, working through the robot's taps and
 * drags as a person would. A tutorial prompt comes first, then a free merge of a helper die, and
 * then whichever of a new die or a power-up gives the most strength for its price. LowestDrop
 * serves all the merges: it pairs the dice that the game's merge dictionary allows, and its
 * callers narrow the choice with a predicate. Nothing is remembered between calls, since board,
 * prices and levels are read afresh from the scene.
 */
#include "tools/balance/sensible_player.h"

#include <algorithm>
#include <optional>

#include "battle/board/dice_power_up.h"
#include "battle/board/merge_dictionary.h"
#include "battle/dice/dice.h"
#include "battle/field_layout.h"
#include "battle/game_controller.h"
#include "battle/game_scene_manager.h"
#include "engine/base/numbers.h"
#include "tools/robot/robot.h"

namespace pipfort::balance {
namespace {

using Board = std::vector<Ref<Dice>>;

constexpr double kDragSeconds = 0.2;
// About what a power-up level adds to a pip's first strength.
constexpr float kPowerUpGain = 0.5f;

// The order matters: `from` is dragged onto `to`, and the merge dictionary is asked about the pair
// in that order.
struct Drop {
    Ref<Dice> from;
    Ref<Dice> to;
};

// The number that a price label ends in; nothing at the top level.
std::optional<int> PriceOn(const Text& label) {
    const std::string text = label.GetText();
    // Takes the digits after the last character that is not one: "x 120" gives 120. When the whole
    // text is digits the search returns npos, and adding 1 wraps it to 0, which keeps the whole
    // text.
    return ParseInt(text.substr(text.find_last_not_of("0123456789") + 1));
}

bool IsHelper(const Dice& dice) {
    return dice.Type() == DiceType::joker || dice.Type() == DiceType::supply;
}

// Of the drops that the rules allow and `isWanted` accepts, one of the lowest grade.
template <class Predicate>
std::optional<Drop> LowestDrop(const Board& board, Predicate isWanted) {
    std::optional<Drop> lowest;
    for (const Ref<Dice>& from : board) {
        // Only the grade of the dragged die is compared, and of equal grades the first on the
        // board stays. The dictionary lookup is thus skipped for dice that could not improve the
        // result.
        if (from->isSealed || (lowest && lowest->from->CurrentGrade() <= from->CurrentGrade())) continue;
        const auto to = std::ranges::find_if(board, [&](const Ref<Dice>& other) {
            return other != from && isWanted(*from, *other) &&
                   GameController::GetMergeDictionary().Find(*from->Stats(), *other->Stats());
        });
        if (to != board.end()) lowest = Drop{from, *to};
    }
    return lowest;
}

// A joker or a supply die improves the board at no cost.
std::optional<Drop> FindGift(const Board& board) {
    return LowestDrop(board,
                      [](const Dice& from, const Dice& to) { return IsHelper(from) && !IsHelper(to); });
}

// Tests the types only. Whether the grades fit is left to the dictionary in LowestDrop.
std::optional<Drop> FindMerge(const Board& board) {
    return LowestDrop(board, [](const Dice& from, const Dice& to) {
        return from.Type() == to.Type() || from.Type() == DiceType::mimic;
    });
}

// A die counts as many pips as its grade, so fire dice of grades 3 and 2 make 5.
int PipsOf(const Board& board, DiceType type) {
    int pips = 0;
    for (const Ref<Dice>& dice : board) pips += dice->Type() == type ? dice->CurrentGrade() : 0;
    return pips;
}

// The mean over the deck, as a new die may be of any of its types. Levels 1, 1, 1, 1 and 3 give (1
// + 1 + 1 + 1 + 2) / 5 = 1.2. There must be at least one button.
float NewPipStrength(const GameSceneManager& view) {
    float sum = 0;
    for (const Ref<DicePowerUp>& button : view.userDicePowerUps) {
        sum += 1 + kPowerUpGain * static_cast<float>(button->powerUpLevel - 1);
    }
    return sum / static_cast<float>(view.userDicePowerUps.size());
}

}  // namespace

void SensiblePlayer::Move() {
    if (FollowTutorial()) return;
    const GameSceneManager& view = *GameSceneManager::Instance();
    const Board board = DiceOn(view.Field(true));
    if (const auto gift = FindGift(board)) return Drag(*gift->from, *gift->to);

    // On a full board a new die needs a merge first, and the higher its grade, the more pips that loses.
    const bool isFull = std::ssize(board) == field::kSlotCount;
    // `share` scales the worth of a new die: 1 with a free slot, a quarter if two dice of grade 4
    // must merge first, and 0 on a full board without a merge, where any power-up for a die on the
    // board is worth more.
    const auto merge = isFull ? FindMerge(board) : std::nullopt;
    const float share = !isFull ? 1 : merge ? 1 / static_cast<float>(merge->from->CurrentGrade()) : 0;
    // The fallback of 1 keeps the division below defined when the label ends in no number.
    int price = PriceOn(*view.priceText).value_or(1);
    float bestValue = share * NewPipStrength(view) / static_cast<float>(price);

    Ref<DicePowerUp> powerUp;
    for (const Ref<DicePowerUp>& button : view.userDicePowerUps) {
        const auto cost = PriceOn(*button->Owner().Find("Price").Get<Text>());
        if (!cost) continue;
        const float value =
            kPowerUpGain * static_cast<float>(PipsOf(board, button->diceType)) / static_cast<float>(*cost);
        // A tie stays with the earlier choice. With 6 fire pips and a cost of 100 a power-up is
        // worth 0.5 * 6 / 100 = 0.03, which beats a new die of strength 1 at 50, worth 0.02.
        if (value <= bestValue) continue;
        bestValue = value;
        price = *cost;
        powerUp = button;
    }

    // When the best choice is too dear the player saves for it and does not settle for a cheaper
    // one. A merge waits in the same way until the new die can be paid for, and that die is bought
    // in a later move.
    if (GameController::UserSp() < price) return;
    if (powerUp) return Tap(powerUp->Owner());
    if (merge) return Drag(*merge->from, *merge->to);
    if (!isFull) Tap(*view.getDiceButton);
}

// Returns true while a prompt is showing, even if no pair was found to drag, so that Move does
// nothing else in the meantime.
bool SensiblePlayer::FollowTutorial() {
    const GameSceneManager& view = *GameSceneManager::Instance();
    if (view.tutorialPowerUPAnim->IsActive()) {
        Tap(view.userDicePowerUps.front()->Owner());
        return true;
    }
    if (!view.tutorialMergeAnim->IsActive()) return false;
    const auto pair = LowestDrop(DiceOn(view.Field(true)),
                                 [](const Dice& from, const Dice&) { return from.Type() == DiceType::fire; });
    if (pair) Drag(*pair->from, *pair->to);
    return true;
}

void SensiblePlayer::Tap(const Object& object) {
    _robot.Hold(_robot.Middle(object), 0);
}

void SensiblePlayer::Drag(const Dice& from, const Dice& to) {
    _robot.Drag(_robot.Middle(from.Owner()), _robot.Middle(to.Owner()), kDragSeconds);
}

}  // namespace pipfort::balance
