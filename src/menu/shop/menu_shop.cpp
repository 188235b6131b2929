/*
 * Binds the shop page's objects for the services that fill them, and scrolls the page to a section
 * on request. The constructor finds the cells and numbers the product slots, while filling them is
 * left to the services. A request for a section turns the pager to this page, works out a
 * reachable scroll position and starts a routine that eases towards it until it arrives or the
 * player scrolls.
 */
#include "menu/shop/menu_shop.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/common_controller.h"
#include "app/routines/routine_controller.h"
#include "app/ui/scroll_rect_ext.h"
#include "engine/base/text.h"
#include "engine/runtime/time.h"
#include "menu/main/main_scene_manager.h"
#include "menu/shop/black_market_item_object.h"
#include "menu/shop/gem_offers.h"

namespace pipfort {
namespace {

constexpr int kChestCells = 3;
constexpr int kExchangeCells = 3;
constexpr int kMarketCells = 6;
// In the order of their slots.
constexpr std::array kProductCells{"GemPack0", "GemPack1", "GemPack2", "GemPack3",
                                   "GemPack4", "GemPack5", "VIP",      "VIP_PVE"};

constexpr float kRoomAboveSection = 50;
// The share of the remaining way covered per second, not a speed in units.
constexpr float kScrollRate = 5;
// Serves both as the distance that counts as arrived and as the shift that counts as the player's
// own scrolling.
constexpr float kScrollTolerance = 0.5f;

}  // namespace

MenuShop::MenuShop(Object& owner, Object& tab)
    : Component(owner),
      shopChests(FindSeries<ShopChest>("ShopChest", kChestCells)),
      currencyExchangeItems(FindSeries<CurrencyExchangeItem>("Exchange", kExchangeCells)),
      blackMarketItems(FindSeries<BlackMarketItemObject>("MarketItem", kMarketCells)),
      shopMenuList(Find("Sections").Children()),
      blackMarketRefreshTime(Find<Text>("RefreshTimeText")),
      blackMarketAdRefresh(Find<Button>("RefreshButton")),
      blackMarketAdRefreshIcone(Find<Image>("RefreshIcon")),
      blackMarketAdRefreshValue(Find<Text>("RefreshAdText")),
      blackMarketRefreshValue(Find<Text>("RefreshPriceText")),
      ShopNewIcon(tab.Find("ShopNewIcon")),
      _preloader(Find("ShopPreloader")),
      _menuShopScrollRectExt(Find<ScrollRectExt>("ShopList")),
      _mainScrollRectExt(MainSceneManager::Instance()->pager) {
    _menuShopScrollRectExt->parentScrollRect = _mainScrollRectExt;
    int slot = 0;
    // Incremented before use, so the first cell gets slot 1, as ItemShop expects.
    for (const char* name : kProductCells) ItemShopList.emplace_back(Find(name).Add<ItemShop>(++slot));
    tab.GetOrAdd<Button>().clicked.Subscribe(this, &MenuShop::OnShopButtonClick);
}

void MenuShop::OnEnable() {
    _subscriptions.Add<EventMessage::BlockShopButtons>(this, &MenuShop::BlockShopButtons);
    _subscriptions.Add<EventMessage::Restore>(this, &MenuShop::Restore);
}

void MenuShop::OnShopButtonClick() {
    // Sent as an event, which BlackMarketService answers by moving the mark of newness from the
    // tab to the first offer.
    EventController::Invoke<EventMessage::OnShopButtonClick>();
}

void MenuShop::BlockShopButtons(bool isBlocked) {
    // Only shows the preloader; the product cells listen to the same event and ignore taps by
    // themselves.
    _preloader->SetActive(isBlocked);
}

void MenuShop::SetRefreshAdBt() {
    blackMarketAdRefreshValue->SetActive(true);
    blackMarketRefreshValue->SetActive(false);
    blackMarketAdRefreshIcone->SetSprite("icons/ad");
}

void MenuShop::SetRefreshSoftBt(int price) {
    blackMarketAdRefreshValue->SetActive(false);
    blackMarketRefreshValue->SetActive(true);
    blackMarketRefreshValue->SetText(std::to_string(price));
    blackMarketAdRefreshIcone->SetSprite("icons/coin");
}

// --- The way to a section

void MenuShop::OnHardMoneyClick() {
    CommonController::HidePopup<IPopupDiceInfoService>();
    ShowSection("Gems");
}

void MenuShop::OnSoftMoneyClick() {
    CommonController::HidePopup<IPopupDiceInfoService>();
    ShowSection("Coins");
}

void MenuShop::OnVipClick() {
    ShowSection("Premium");
}

void MenuShop::Restore() {
    // Ends a scroll that is still under way.
    StopIfAny(_routine);
}

// Goes to the first section whose name contains `word`; without one, neither the page nor the list
// moves.
void MenuShop::ShowSection(std::string_view word) {
    const auto found = std::ranges::find_if(
        shopMenuList, [word](const Ref<Object>& section) { return Contains(section->Name(), word); });
    if (found == shopMenuList.end()) return;
    _mainScrollRectExt->pageButtons.front()->Click();

    // The last sections cannot reach the top, and aiming beyond the end would fight the list's spring.
    const ScrollRectExt& list = *_menuShopScrollRectExt;
    // A list shorter than its window would give a negative range, and std::clamp needs its upper
    // bound not to be below the lower.
    const float travel = std::max(list.ContentSize().y - list.Owner().Size().y, 0.0f);
    // With content of 2000 in a window of 800 the travel is 1200: a section at 1500 aims at 1450
    // and is held to 1200, and one at 30 aims at -20 and is held to 0.
    const float target = std::clamp(list.DepthOf(**found) - kRoomAboveSection, 0.0f, travel);
    _routine = RoutineController::StartRoutine(CenteringRoutine(target), "CenteringRoutine");
}

Routine MenuShop::CenteringRoutine(float target) {
    ScrollRectExt& list = *_menuShopScrollRectExt;
    // Momentum left from a swipe would move the list between frames and be taken for the player's
    // hand below.
    list.StopMovement();
    // `y` is the position last set here, so a different one after the wait means that something
    // else moved the list.
    for (float y = list.ContentPosition().y; std::abs(y - target) > kScrollTolerance;) {
        co_await NextFrame();
        // The player has taken over, by finger or by wheel.
        if (std::abs(list.ContentPosition().y - y) > kScrollTolerance) co_return;
        // Each frame covers a part of what remains, so the scroll slows towards its end: at 60
        // frames per second a twelfth, or 100 of the first 1200. The cap keeps a frame longer than
        // 0.2 seconds from overshooting.
        y = std::lerp(y, target, std::min(Time::Delta() * kScrollRate, 1.0f));
        list.SetContentPosition({0, y});
    }
}

}  // namespace pipfort
