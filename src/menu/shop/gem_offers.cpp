/*
 * Picks the chest offers for a rating level and lets the chest and exchange cells open their
 * popups. Nothing is bought here: a tap only hands the popup what Init stored, so Init has to run
 * before a cell can react.
 */
#include "menu/shop/gem_offers.h"

#include "api/tables/parlo_tables.h"
#include "app/common_controller.h"
#include "engine/base/text.h"
#include "engine/ui/button.h"

namespace pipfort {

// Keeps the table's order, on which the offers' numbers rest. If the second and third chest_shop
// rows match the level, they become offers 1 and 2.
std::vector<std::shared_ptr<const ParloTableChestsLevelsItem>> ShopChestOffers(const ParloTables& tables,
                                                                               int ratingLevel) {
    std::vector<std::shared_ptr<const ParloTableChestsLevelsItem>> offers;
    for (const auto& row : tables.ChestsLevels.Items()) {
        if (row->ratingLevel == ratingLevel && Contains(row->nameID, "chest_shop")) offers.push_back(row);
    }
    return offers;
}

void ShopChest::Init(const ParloTableChestsLevelsItem& offer, int index) {
    _chestID = offer.chestID;
    _index = index;
    _priceText->SetText(std::to_string(offer.price));
    Owner().GetOrAdd<Button>().SetAction(this, &ShopChest::OnClickChest);
}

void ShopChest::OnClickChest() {
    CommonController::ShowPopup<IPopupChestService>({IPopupChestService::Source::Shop, _chestID, _index});
}

void CurrencyExchangeItem::Init(std::shared_ptr<const ParloTableCurrencyConvertItem> item) {
    // Kept because a tap reads the price later. The row must not be null, as the next lines read
    // it.
    _item = std::move(item);
    _softMoneyText->SetText(std::to_string(_item->softMoney));
    _hardMoneyText->SetText(std::to_string(_item->hardMoney));
    Owner().GetOrAdd<Button>().SetAction(this, &CurrencyExchangeItem::ExchangeButton);
}

void CurrencyExchangeItem::ExchangeButton() {
    CommonController::ShowPopup<IPopupConfirmActionService>(
        {IPopupConfirmActionService::Action::CurrencyExchange, _item->hardMoney});
}

}  // namespace pipfort
