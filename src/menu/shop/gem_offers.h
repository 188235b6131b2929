// The shop's cells that sell for gems: the chests of the player's rating level, and coins.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/text.h"

namespace pipfort {

class ParloTables;
struct ParloTableChestsLevelsItem;
struct ParloTableCurrencyConvertItem;

// In the order of the cells, so an offer's number is its index + 1.
std::vector<std::shared_ptr<const ParloTableChestsLevelsItem>> ShopChestOffers(const ParloTables& tables,
                                                                               int ratingLevel);

class ShopChest final : public Component {
public:
    using Component::Component;

    // The cell reacts to taps from here on. `index` is the offer's number.
    void Init(const ParloTableChestsLevelsItem& offer, int index);

private:
    void OnClickChest();

    Ref<Text> _priceText = Find<Text>("PriceText");
    int _chestID = 0;
    int _index = 0;
};

class CurrencyExchangeItem final : public Component {
public:
    using Component::Component;

    // The cell reacts to taps from here on.
    void Init(std::shared_ptr<const ParloTableCurrencyConvertItem> item);

private:
    void ExchangeButton();

    Ref<Text> _softMoneyText = Find<Text>("AmountText");
    Ref<Text> _hardMoneyText = Find<Text>("PriceText");
    std::shared_ptr<const ParloTableCurrencyConvertItem> _item;
};

}  // namespace pipfort
