/*
 * Fetches the timed offers, draws them into the shop's cells and handles purchases and early
 * refreshes. Loading the menu runs GetMarket, whose reply goes to OnMarket; that stores the list
 * and its end time first and draws them if the shop exists. A successful purchase or refresh ends
 * in GetMarket again, so what is bought is read from the server's list and not tracked here. The
 * list, its end time and the mark of newness live in the service, while the shop is looked up anew
 * through Shop(), since menus come and go.
 */
#include "menu/shop/black_market_service.h"

#include <algorithm>

#include "api/parlo_api.h"
#include "api/profile/i_character_service.h"
#include "api/tables/parlo_tables.h"
#include "app/prefs.h"
#include "app/routines/routine_controller.h"
#include "app/scenes.h"
#include "app/text/localization_controller.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/runtime/time.h"
#include "menu/collection/i_dice_service.h"
#include "menu/main/main_scene_manager.h"
#include "menu/main/menu_access.h"
#include "menu/shop/black_market_item_object.h"
#include "menu/shop/menu_shop.h"
#include "popups/i_popup_service.h"
#include "services/ads/ad_controller.h"
#include "services/startup/i_server_service.h"

namespace pipfort {
namespace {

// Empty while there is no main scene, so code reached from a server reply or an ad's callback
// tests the result before using it.
Ref<MenuShop> Shop() {
    const Ref<MainSceneManager> scene = MainSceneManager::Instance();
    return scene ? scene->menuShop : nullptr;
}

// The text is also the key by which one list is told from another, in `_prevTs` and in the
// preferences. A changed format would differ from the saved text and mark a list already seen as
// new once more.
std::string TimeText(std::int64_t localSeconds) {
    const CalendarTime time = ToCalendar(localSeconds);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", time.month, time.day, time.year, time.hour,
                       time.minute, time.second);
}

// Takes the player to where the missing currency is sold. Another currency, such as "ad", has no
// section and is only logged.
void OpenShopAt(const std::string& currency) {
    if (currency == "softMoney") return OpenShopAtSoftMoney();
    if (currency == "hardMoney") return OpenShopAtHardMoney();
    Log::Error("{}", currency);
}

// The collection gets its cells first, and their dice a frame later.
bool AreFilled(const DiceContainers& cells) {
    // An empty collection counts as not filled yet. A null cell counts as filled, or the routine
    // waiting for the dice would never end.
    return !cells.empty() &&
           std::ranges::all_of(cells, [](const Ref<DiceContainer>& cell) { return !cell || cell->dice; });
}

}  // namespace

// The default "0" can equal no formatted time, so the first list on a fresh install counts as new.
BlackMarketService::BlackMarketService(ICharacterService& characterService, IServerService& serverService,
                                       IDiceService& diceService, IPopupService& popupService)
    : _characterService(characterService),
      _serverService(serverService),
      _diceService(diceService),
      _popupService(popupService),
      _prevTs(Preferences::GetString(Prefs::BLACK_MARKET_TS, "0")) {
    EventController::AddListener<EventMessage::OnSceneLoaded>(this, &BlackMarketService::OnSceneLoaded);
    EventController::AddListener<EventMessage::RewardAdAvailabilityChange>(
        this, &BlackMarketService::OnRewardAdAvailabilityChange);
    // The refresh button depends on counts kept in the attributes, and its handler returns early
    // until they exist, so their arrival has to redraw it just as an ad's does.
    EventController::AddListener<EventMessage::SetAttributes>(
        this, &BlackMarketService::OnRewardAdAvailabilityChange);
    EventController::AddListener<EventMessage::OnShopButtonClick>(this,
                                                                  &BlackMarketService::OnShopButtonClick);
    Log::Error("_prevTs = {}", _prevTs);
}

// --- The list

void BlackMarketService::OnSceneLoaded(int scene) {
    if (scene != kMainSceneIndex) return;
    GetMarket();
    OnRewardAdAvailabilityChange();
}

void BlackMarketService::GetMarket() {
    // OnMarket starts a countdown for each list; one left running would write the old time into
    // the same text.
    StopIfAny(_timeRemainingRoutine);
    // A refusal comes as an empty list, which is shown as such.
    _serverService.Api()->Action().MarketGet(
        WhileAlive([this](const std::string&, int timeLeft, const std::vector<BlackMarketItem>& list) {
            OnMarket(timeLeft, list);
        }));
    UpdateIsNewState();
}

void BlackMarketService::OnMarket(int timeLeft, const std::vector<BlackMarketItem>& list) {
    // The server sends a duration, kept here as a moment on the local clock: at 1000 with 3600
    // left, the end is 4600.
    const std::int64_t refreshTime = Time::LocalSeconds() + timeLeft;
    _blackMarketItems = list;
    _refreshTime = static_cast<double>(refreshTime);

    if (const Ref<MenuShop> shop = Shop()) {
        UpdateMarketItems(*shop);
        // Both routines hold the shop's reference and end by themselves once the shop is gone.
        RoutineController::StartRoutine(SetIsNew(shop));
        _timeRemainingRoutine = RoutineController::StartRoutine(TimeUpdateRoutine(shop), "TimeUpdateRoutine");
    }

    // After the drawing, so that a refresh does not mark the tab of the page that the player is looking at.
    const std::string text = TimeText(refreshTime);
    Log::Error("RefreshTime = {}", text);
    // Stores the new text and compares the one it replaces in a single step. The same list fetched
    // again, as after a purchase, leaves `_isNew` as it was; only a tap on the tab clears it.
    if (std::exchange(_prevTs, text) != text) _isNew = true;
}

// Cell i shows offer i. With four offers for six cells the last two stay hidden, and offers beyond
// the cells are not drawn.
void BlackMarketService::UpdateMarketItems(const MenuShop& shop) {
    for (std::size_t i = 0; i < shop.blackMarketItems.size(); ++i) {
        BlackMarketItemObject& cell = *shop.blackMarketItems[i];
        cell.SetActive(false);
        if (i >= _blackMarketItems.size()) continue;

        const BlackMarketItem& item = _blackMarketItems[i];
        // Only a chest has a row to look up. Other types, and a chest that the table lacks, pass
        // 0, which lies below the pictures' range.
        const auto chest =
            item.type == "chest" ? _serverService.Tables()->Chests.Items().Find(item.itemID) : nullptr;
        cell.Init(item, chest ? chest->imageID : 0);
        cell.SetItemState(!item.isBought);
        // The action holds its own copy of the offer, because the next list replaces the vector
        // while the action is still on the button.
        cell.button->SetAction(WhileAlive([this, item] { OnBuyItemClick(item); }));
    }
    // Has to follow the loop: it sets the first cell's state again, this time by whether an ad is
    // available as well.
    OnRewardAdAvailabilityChange();
}

// The next list is fetched with the next load of the menu, not when the time is up. The shop is mostly out of
// sight, so the clock is offered every frame and written only while it shows.
Routine BlackMarketService::TimeUpdateRoutine(Ref<MenuShop> shop) {
    // Read once, as a later list gets a routine of its own. OnMarket sets the time before it
    // starts this one, so the optional holds a value.
    const auto end = static_cast<std::int64_t>(*_refreshTime);
    // The remainder is taken from the clock on each pass, so slow frames add no drift, and the
    // shop is tested again after each wait.
    for (auto seconds = end - Time::LocalSeconds(); shop && seconds > 0;
         seconds = end - Time::LocalSeconds()) {
        shop->blackMarketRefreshTime->SetTextWhileDrawn(LocalizationController::GetString("UNTIL_REFRESH") +
                                                        "\n" + FormatHoursMinutesSeconds(seconds));
        co_await NextFrame();
    }
}

// --- Refreshing early

void BlackMarketService::OnRewardAdAvailabilityChange() {
    const Ref<MenuShop> shop = Shop();
    // Init and the events can come before the attributes are loaded or while no menu exists; there
    // is nothing to draw then.
    if (!shop || !_characterService.AllAttrs()) return;
    if (_blackMarketItems.empty()) {
        // Hidden here because UpdateIsNewState leaves the mark untouched when the list is empty.
        shop->ShopNewIcon->SetActive(false);
    } else {
        shop->blackMarketItems.front()->SetItemState(CanTakeAdOffer());
    }
    SetRefreshButton(*shop);
    UpdateIsNewState();
}

// An ad is offered before coins, and with neither left the button is hidden. The number of
// refreshes already paid for picks the price: with prices 100 and 200, a count of 1 asks 200 and a
// count of 2 ends the paid ones.
void BlackMarketService::SetRefreshButton(MenuShop& shop) {
    const auto attributes = _characterService.AllAttrs();
    const std::vector<int>& prices = _characterService.BlackMarketRefreshPrices();
    const bool byAd = AdController::IsRewardAdAvailable() &&
                      attributes->blackMarketAdCount < _characterService.BlackMarketMaxAdCount();
    const bool byCoins = attributes->blackMarketBuyCount < std::ssize(prices);

    Button& button = *shop.blackMarketAdRefresh;
    button.SetActive(byAd || byCoins);
    if (byAd) {
        shop.SetRefreshAdBt();
        button.SetAction(
            [onReward = WhileAlive([this] { OnAdRewarded(); })] { AdController::ShowRewardedAd(onReward); });
    } else if (byCoins) {
        shop.SetRefreshSoftBt(prices.at(attributes->blackMarketBuyCount));
        button.SetAction(this, &BlackMarketService::OnSoftRefresh);
    }
}

// Reached only through the ad's reward callback. An error leaves the button with its look and
// action.
void BlackMarketService::OnAdRewarded() {
    _serverService.Api()->Action().MarketResetAds(WhileAlive([this](const std::string& errorCode) {
        if (errorCode == kErrorCodeOk) OnRefreshed();
    }));
}

void BlackMarketService::OnSoftRefresh() {
    // Until the next list or refusal sets it anew, so that a double tap pays once.
    Shop()->blackMarketAdRefresh->SetAction({});
    _serverService.Api()->Action().MarketResetSoft(WhileAlive([this](const std::string& errorCode) {
        if (errorCode == kErrorCodeOk) return OnRefreshed();
        // On success the new list's drawing gives the button its action back; a refusal brings no
        // list, so it is done here.
        OnRewardAdAvailabilityChange();
        OpenShopAtSoftMoney();
    }));
}

void BlackMarketService::OnRefreshed() {
    Log::Info("Чёрный рынок обновлён");
    // The counts behind the refresh button come with the attributes and not with the list, so both
    // are fetched.
    _characterService.GetAllUserAttrs();
    GetMarket();
}

// --- Buying

void BlackMarketService::OnBuyItemClick(const BlackMarketItem& item) {
    // An ad offer is paid for by watching, so its purchase is sent only from the reward callback,
    // with a copy of the offer that lasts until then.
    if (item.currency != "ad") return BuyMarketItem(item);
    AdController::ShowRewardedAd(WhileAlive([this, item] { BuyMarketItem(item); }));
}

void BlackMarketService::BuyMarketItem(const BlackMarketItem& item) {
    if (item.type != "chest" && item.type != "card" && item.type != "hardMoney" && item.type != "softMoney")
        return Log::Error("{}", item.type);

    // The currency is copied because the reply can come after `item` is gone.
    const auto onReply = [this, currency = item.currency](const std::string& errorCode,
                                                          const BaseReward& reward,
                                                          const ChestReward& chestRewards) {
        if (errorCode == kErrorCodeNotEnoughMoney) OpenShopAt(currency);
        if (errorCode != kErrorCodeOk) return;
        Log::Error("Предмет куплен");
        OnItemReceived(reward, chestRewards);
    };
    _serverService.Api()->Action().MarketBuy(item.id, WhileAlive(onReply));
}

// A reply carries a chest, a single reward or neither; a chest id of 0 means no chest. The list is
// fetched in each case, so that the bought offer comes back as bought and its cell turns grey.
void BlackMarketService::OnItemReceived(const BaseReward& reward, const ChestReward& chestRewards) {
    if (chestRewards.id != 0) {
        OpenChest(chestRewards);
    } else if (!reward.IsAbsent()) {
        GetSingleReward(reward);
    }
    GetMarket();
}

void BlackMarketService::OpenChest(const ChestReward& chestRewards) {
    _characterService.GetUserInfo();
    const auto row = _serverService.Tables()->Chests.Items().Find(chestRewards.id);
    // The table counts pictures from 1 and the popup from 0, so imageID 3 is passed as 2. A
    // missing row falls back to the first picture.
    if (Shop()) _popupService.ShowPopup<IPopupOpenChestService>({chestRewards, row ? row->imageID - 1 : 0});
}

// The profile is fetched even when the menu is gone. Only a card gets a popup; a money reward gets
// just the fetch.
void BlackMarketService::GetSingleReward(const BaseReward& reward) {
    _characterService.GetAllUserAttrs();
    _characterService.GetUserInfo();
    if (reward.type == "card" && Shop())
        _popupService.ShowPopup<IPopupBlackMarketItemBoughtService>({reward});
}

// --- The marks of what is new

bool BlackMarketService::CanTakeAdOffer() const {
    // The test for an empty list has to come first, since front() on an empty vector is undefined.
    return !_blackMarketItems.empty() && !_blackMarketItems.front().isBought &&
           AdController::IsRewardAdAvailable();
}

// The tab is marked only when the list is new and its ad offer can be taken. Without an ad
// `_isNew` stays set, so the mark can still appear once one becomes available.
void BlackMarketService::UpdateIsNewState() {
    const Ref<MenuShop> shop = Shop();
    if (!shop || _blackMarketItems.empty()) return;
    Log::Error("isNew = {}, isBought = {}, IsRewardAdAvailable = {}", _isNew,
               _blackMarketItems.front().isBought, AdController::IsRewardAdAvailable());
    shop->ShopNewIcon->SetActive(_isNew && CanTakeAdOffer());
}

void BlackMarketService::OnShopButtonClick() {
    // Without an ad the list does not count as seen: neither the flag nor the saved time changes.
    if (!AdController::IsRewardAdAvailable()) return;
    // Saved only here, so a list that was fetched but not looked at is new again after a restart.
    Preferences::SetString(Prefs::BLACK_MARKET_TS, _prevTs);
    Log::Error("_prevTs = {}", _prevTs);
    // The cell takes over the tab's mark, so this has to read `_isNew` before the next line clears
    // it.
    Shop()->blackMarketItems.front()->SetIsNew(_isNew && CanTakeAdOffer());
    _isNew = false;
    UpdateIsNewState();
}

// Waits for the collection, because against an empty one every card would look new to IsNewDice.
// The offers are read after the wait, so they are those of the latest list.
Routine BlackMarketService::SetIsNew(Ref<MenuShop> shop) {
    while (shop && !AreFilled(_diceService.ReceivedDices())) co_await NextFrame();
    if (!shop) co_return;
    // The first cell's mark stands for a new list instead.
    for (std::size_t i = 1; i < std::min(_blackMarketItems.size(), shop->blackMarketItems.size()); ++i) {
        shop->blackMarketItems[i]->SetIsNew(
            IsNewDice(_blackMarketItems[i].itemID, _blackMarketItems[i].type));
    }
}

// Only cards can be new: one is when no cell of the collection holds its id. Null cells are passed
// over.
bool BlackMarketService::IsNewDice(int itemId, const std::string& itemType) const {
    const auto holdsIt = [itemId](const Ref<DiceContainer>& cell) {
        return cell && cell->DiceID() == itemId;
    };
    return itemType == "card" && std::ranges::none_of(_diceService.ReceivedDices(), holdsIt);
}

}  // namespace pipfort
