// The shop's timed offers: fetching and showing them, buying, refreshing early, and the mark on the shop's
// tab. The offers are kept while a match runs; they are drawn only while the menu is there.
#pragma once

#include <string>
#include <vector>

#include "api/records/reward_records.h"
#include "app/routines/routine_task.h"
#include "menu/shop/i_black_market_service.h"

namespace pipfort {

class ICharacterService;
class IDiceService;
class IPopupService;
class IServerService;
class MenuShop;

class BlackMarketService final : public IBlackMarketService {
public:
    using Dependencies = Inject<ICharacterService, IServerService, IDiceService, IPopupService>;
    BlackMarketService(ICharacterService& characterService, IServerService& serverService,
                       IDiceService& diceService, IPopupService& popupService);

    void Init() { OnRewardAdAvailabilityChange(); }
    std::optional<double> RefreshTime() const override { return _refreshTime; }
    void Dispose() override {}

private:
    void OnSceneLoaded(int scene);
    void GetMarket();
    void OnMarket(int timeLeft, const std::vector<BlackMarketItem>& list);
    void UpdateMarketItems(const MenuShop& shop);
    Routine TimeUpdateRoutine(Ref<MenuShop> shop);

    void OnRewardAdAvailabilityChange();
    void SetRefreshButton(MenuShop& shop);
    void OnAdRewarded();
    void OnSoftRefresh();
    void OnRefreshed();

    void OnBuyItemClick(const BlackMarketItem& item);
    void BuyMarketItem(const BlackMarketItem& item);
    void OnItemReceived(const BaseReward& reward, const ChestReward& chestRewards);
    void OpenChest(const ChestReward& chestRewards);
    void GetSingleReward(const BaseReward& reward);

    bool CanTakeAdOffer() const;
    void UpdateIsNewState();
    void OnShopButtonClick();
    Routine SetIsNew(Ref<MenuShop> shop);
    bool IsNewDice(int itemId, const std::string& itemType) const;

    ICharacterService& _characterService;
    IServerService& _serverService;
    IDiceService& _diceService;
    IPopupService& _popupService;
    // The refresh time of the latest list, as text: another one means another list.
    std::string _prevTs;
    bool _isNew = false;
    // The first offer is the one for an ad.
    std::vector<BlackMarketItem> _blackMarketItems;
    std::optional<double> _refreshTime;
    RoutineTaskPtr _timeRemainingRoutine;
};

}  // namespace pipfort
