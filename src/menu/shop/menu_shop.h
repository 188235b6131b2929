// The menu's first page: store products, chests, the currency exchange and the black market.
#pragma once

#include <string_view>
#include <vector>

#include "app/routines/routine_task.h"
#include "menu/shop/item_shop.h"

namespace pipfort {

class BlackMarketItemObject;
class Button;
class CurrencyExchangeItem;
class Image;
class ScrollRectExt;
class ShopChest;

class MenuShop final : public Component {
public:
    // `tab` is the page's button in the tab bar, which carries its mark.
    MenuShop(Object& owner, Object& tab);

    // Each turns to this page and scrolls to its section.
    void OnHardMoneyClick();
    void OnSoftMoneyClick();
    void OnVipClick();

    // The two looks of the black market's refresh button.
    void SetRefreshAdBt();
    void SetRefreshSoftBt(int price);

    std::vector<Ref<ShopChest>> shopChests;
    // The passes are found by "VIP" and "VIP_PVE" in their names, so the PvP one comes first.
    std::vector<Ref<ItemShop>> ItemShopList;
    std::vector<Ref<CurrencyExchangeItem>> currencyExchangeItems;
    std::vector<Ref<BlackMarketItemObject>> blackMarketItems;
    // The sections, found by "Gems", "Coins" and "Premium" in their names.
    std::vector<Ref<Object>> shopMenuList;
    Ref<Text> blackMarketRefreshTime;
    Ref<Button> blackMarketAdRefresh;
    Ref<Image> blackMarketAdRefreshIcone;
    Ref<Text> blackMarketAdRefreshValue;
    Ref<Text> blackMarketRefreshValue;
    Ref<Object> ShopNewIcon;

private:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }

    void OnShopButtonClick();
    void BlockShopButtons(bool isBlocked);
    void Restore();
    void ShowSection(std::string_view word);
    Routine CenteringRoutine(float target);

    Ref<Object> _preloader;
    Ref<ScrollRectExt> _menuShopScrollRectExt;
    Ref<ScrollRectExt> _mainScrollRectExt;
    RoutineTaskPtr _routine;
    Subscriptions _subscriptions;
};

}  // namespace pipfort
