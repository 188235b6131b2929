// The cell of one offer of the black market.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pipfort {

struct BlackMarketItem;

class BlackMarketItemObject final : public Component {
public:
    using Component::Component;

    // `imageId` is a chest offer's picture, from 1.
    void Init(const BlackMarketItem& item, int imageId);
    void SetIsNew(bool isNew) { _isNewIcon->SetActive(isNew); }
    // A disabled cell is grey and takes no taps.
    void SetItemState(bool enabled);

    // For a template to bind. The shop's own binds neither, since BlackMarketService runs its cells.
    void OnRewardAdAvailabilityChange();
    // Buys the shop's chest that has the offer's number.
    void OnClickChest();

    Ref<Button> button = Owner().GetOrAdd<Button>();

private:
    void Clear();
    void SetupPrice(const BlackMarketItem& item);
    void SetupChest(int imageId);
    void SetupMoney(const BlackMarketItem& item);
    void SetupDice(const BlackMarketItem& item);

    Ref<Text> _nameText = Find<Text>("NameText");
    Ref<Text> _countText = Find<Text>("AmountText");
    Ref<Text> _priceText = Find<Text>("PriceText");
    Ref<Text> _priceFreeText = Find<Text>("PriceFreeText");
    Ref<Image> _priceIcon = Find<Image>("PriceIcon");
    Ref<Image> _itemImage = Find<Image>("ItemImage");
    Ref<Image> _rarityFrame = Find<Image>("RarityFrame");
    Ref<Image> _legendaryFrameImage = Find<Image>("LegendaryFrame");
    Ref<Object> _isNewIcon = Find("NewIcon");
    int _index = 0;
    bool _isAdOffer = false;
};

}  // namespace pipfort
