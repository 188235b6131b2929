/*
 * Fills a card with a die, its count and its name, and runs the bar towards the next level in two
 * steps: Show sets the starting value, and ChangeProgress later animates it to the cards now
 * owned.
 */
#include "popups/rewards/prize_card.h"

#include <algorithm>

#include "api/tables/dice_rows.h"
#include "app/common_controller.h"
#include "app/text/localization_controller.h"
#include "battle/dice/dice.h"
#include "engine/base/log.h"
#include "engine/ui/progress_bar.h"

namespace pipfort {

void FillCardItem(const CardItem& cardItem, int diceID, int amount, bool nameOnOneLine) {
    CommonController::SetDiceContainer(diceID, *cardItem.diceContainer, 0);
    cardItem.cardsQuantityText->SetText(fmt::format("x{}", amount));
    const std::string name = LocalizationController::GetString(fmt::format("DICE_INFO_NAME_{}", diceID));
    cardItem.diceNameText->SetText(nameOnOneLine ? ReplaceAll(name, "\n", " ") : name);
    // The quality is read from the container, so the die has to be put there first.
    cardItem.Owner().Set("rarity", static_cast<int>(cardItem.diceContainer->Quality()));
}

bool PrizeCard::Show(int diceID, int amount, const UserInfoModel& userInfo, const TowerParams& towerParams) {
    const auto owned = std::ranges::find(userInfo.towers, diceID, &TowerItem::itemID);
    const auto row =
        owned == userInfo.towers.end() ? nullptr : towerParams.FirstWhere([&](const auto& params) {
            return params.towerID == diceID && params.level == owned->level;
        });
    if (!row) {
        Log::Error("Not found");
        return false;
    }

    _curCards = owned->amount;
    const int top = std::max(row->levelupCards, _curCards);
    ProgressBar& bar = *Container().progressor;
    bar.targetActions.front().triggerValue = static_cast<float>(top);
    bar.SetMax(static_cast<float>(top));
    // With 50 cards needed, 30 owned and 10 of them new, the bar runs from 20 to 30 out of 50.
    // With 60 owned, the top becomes 60 and the bar starts full.
    bar.SetValue(static_cast<float>(row->levelupCards < _curCards ? top : _curCards - amount));
    Container().curCardsQuantityText->SetText(fmt::format("{}/", _curCards));
    Container().maxCardsQuantityText->SetText(std::to_string(row->levelupCards));
    FillCardItem(*_cardItem, diceID, amount, true);
    return true;
}

void PrizeCard::ChangeProgress() {
    Container().progressor->AnimateValue(static_cast<float>(_curCards));
}

}  // namespace pipfort
