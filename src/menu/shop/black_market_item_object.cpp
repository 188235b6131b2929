/*
 * Fills one cell of the black market from an offer: its price, picture, name and amount, and for a
 * die the frame of its rarity. Init empties the cell and then branches on the offer's type, so one
 * cell can show different kinds of offers in turn. A click buys by the id that Init stored.
 */
#include "menu/shop/black_market_item_object.h"

#include <fmt/format.h>

#include "api/records/reward_records.h"
#include "app/main_controller.h"
#include "app/stored_assets.h"
#include "battle/dice/dice_attributes.h"
#include "menu/main/main_scene_manager.h"
#include "services/ads/ad_controller.h"

namespace pipfort {
namespace {

constexpr float kChestScale = 1.4f;

}  // namespace

void BlackMarketItemObject::Init(const BlackMarketItem& item, int imageId) {
    SetActive(true);
    // Has to come before the Setup calls, or it would wipe what they fill in. A type that matches
    // none of the branches below leaves the name and picture empty.
    Clear();
    _index = item.id;
    _isAdOffer = item.currency == "ad";
    Owner().Set("sold", item.isBought);
    SetupPrice(item);
    if (item.type == "chest") SetupChest(imageId);
    if (item.type == "softMoney" || item.type == "hardMoney") SetupMoney(item);
    if (item.type == "card") SetupDice(item);
}

void BlackMarketItemObject::SetItemState(bool enabled) {
    button->SetInteractable(enabled);
    Owner().SetGrey(!enabled);
}

void BlackMarketItemObject::OnRewardAdAvailabilityChange() {
    // Offers priced in coins or gems do not depend on ads, so their button is left as it is.
    if (_isAdOffer) button->SetInteractable(AdController::IsRewardAdAvailable());
}

void BlackMarketItemObject::OnClickChest() {
    MainController::ChestBuy(_index);
}

// Nothing of the offer that the cell showed before may stay.
void BlackMarketItemObject::Clear() {
    _nameText->SetTerm({});
    _countText->SetText({});
    _itemImage->SetSprite({});
    // Undoes the enlargement that SetupChest gives its picture.
    _itemImage->Owner().SetScale(1);
    _rarityFrame->SetEnabled(false);
    _legendaryFrameImage->SetEnabled(false);
    SetIsNew(false);
}

void BlackMarketItemObject::SetupPrice(const BlackMarketItem& item) {
    const bool isFree = item.currency == "ad";
    const bool isHard = item.currency == "hardMoney";
    // A currency other than these three changes none of the price widgets.
    if (!isFree && !isHard && item.currency != "softMoney") return;
    _priceFreeText->SetActive(isFree);
    _priceText->SetActive(!isFree);
    _priceText->SetText(std::to_string(item.price));
    _priceIcon->SetSprite(isFree ? "icons/ad" : isHard ? "icons/gem" : "icons/coin");
    Owner().Set("currency", item.currency);
}

void BlackMarketItemObject::SetupChest(int imageId) {
    _itemImage->Owner().SetScale(kChestScale);
    // Image IDs count from 1 and the list from 0, so image 3 is looked up at index 2. The menu's
    // scene must be loaded.
    _itemImage->SetSprite(ChestPicture(MainSceneManager::Instance()->closedChests, imageId - 1));
    _nameText->SetTerm("BLACK_MARKET_CHEST");
}

void BlackMarketItemObject::SetupMoney(const BlackMarketItem& item) {
    const bool isSoft = item.type == "softMoney";
    _nameText->SetTerm(isSoft ? "SHOP_TITLE_COINS" : "SHOP_TITLE_GEMS");
    _itemImage->SetSprite(isSoft ? "shop/coins_1" : "shop/gems_1");
    _countText->SetText(std::to_string(item.amount));
}

void BlackMarketItemObject::SetupDice(const BlackMarketItem& item) {
    _countText->SetText(fmt::format("x{}", item.amount));
    const DiceTemplate* dice = DiceStorageSO::ForType(static_cast<DiceType>(item.itemID));
    // The amount is already written by now, so a die without a template still shows its count, but
    // no picture, name or frame.
    if (!dice) return;
    _itemImage->SetSprite("dice/" + dice->recipe.name);
    _nameText->SetTerm(fmt::format("DICE_INFO_NAME_{}", item.itemID));

    const int rarity = MainController::GetDiceRarityById(item.itemID);
    // A rarity outside the known range leaves both frames off, as Clear set them.
    if (rarity < static_cast<int>(DiceQualityType::common) ||
        rarity > static_cast<int>(DiceQualityType::legendary))
        return;
    _rarityFrame->SetEnabled(true);
    // The frame takes its colour from the theme.
    _rarityFrame->Owner().Set("rarity", rarity);
    // A legendary die shows both frames, the others the rarity frame alone.
    _legendaryFrameImage->SetEnabled(rarity == static_cast<int>(DiceQualityType::legendary));
}

}  // namespace pipfort
