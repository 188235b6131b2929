/*
 * Fills one step of the road and turns clicks on its rewards into popups or claims. Init settles
 * for each side whether its reward was taken, and RewardContainer::Show then picks the buttons and
 * gives the template the state to draw. Clicks use the index and chest ID stored on the way, and a
 * side already taken ignores them. From OnCreate to OnDestroy the step also follows the road's
 * scrolling to show or hide its point.
 */
#include "menu/road/items_container.h"

#include <algorithm>

#include "api/tables/economy_rows.h"
#include "app/common_controller.h"
#include "app/main_controller.h"
#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menu/battle_page/menu_battle.h"
#include "menu/main/main_scene_manager.h"

namespace pipfort {

RewardContainer::RewardContainer(Object& owner)
    : Component(owner),
      chestReward(Find<Button>("ChestReward")),
      softReward(Find<Button>("SoftReward")),
      hardReward(Find<Button>("HardReward")) {}

// isRewardReceived must be up to date before the call, as the chest's picture and the claimable
// state both depend on it. The menu's scene must be loaded.
void RewardContainer::Show(const Rewards& rewards, bool isWithinReach) {
    _chestID = rewards.chestID;
    chestReward->SetActive(rewards.chestID > 0);
    softReward->SetActive(rewards.softMoney > 0);
    hardReward->SetActive(rewards.hardMoney > 0);

    const MainSceneManager& scene = *MainSceneManager::Instance();
    const std::vector<Sprite>& chests = isRewardReceived ? scene.openedChests : scene.closedChests;
    // Image IDs count from 1 and the list from 0. With 5 pictures an ID of 3 gives index 2, while
    // 0 and 9 are pulled in to indexes 0 and 4. The list must hold at least one picture, even for
    // a side without a chest, because clamp needs an upper bound no lower than 1.
    const int picture = std::clamp(rewards.chestImageID, 1, static_cast<int>(chests.size())) - 1;
    Owner().Set("chest", rewards.chestID > 0 ? chests[picture].Name() : std::string());
    Owner().Set("softMoney", rewards.softMoney);
    Owner().Set("hardMoney", rewards.hardMoney);
    Owner().Set("received", isRewardReceived);
    Owner().Set("claimable", isWithinReach && !isRewardReceived);
}

ItemsContainer::ItemsContainer(Object& owner)
    : Component(owner),
      _point(Find("Point")),
      _ratingText(Find<Text>("ThresholdText")),
      _commonContainer(Find<RewardContainer>("Common")),
      _VIPContainer(Find<RewardContainer>("VIP")) {
    // The side is captured by value, so each handler keeps its own. Chests open a popup first,
    // while coins and gems are claimed directly.
    for (const bool isVIP : {false, true}) {
        Side(isVIP).chestReward->SetAction([this, isVIP] { OnClickChest(isVIP); });
        Side(isVIP).softReward->SetAction([this, isVIP] { GetReward(isVIP); });
        Side(isVIP).hardReward->SetAction([this, isVIP] { GetReward(isVIP); });
    }
}

void ItemsContainer::OnCreate() {
    EventController::AddListener<EventMessage::OnValueChange>(this, &ItemsContainer::OnValueChange);
}

void ItemsContainer::OnDestroy() {
    // Must name the same event and method as OnCreate, to take back exactly that listener.
    EventController::RemoveListener<EventMessage::OnValueChange>(this, &ItemsContainer::OnValueChange);
}

void ItemsContainer::Init(const ParloTableRewardsRatingItem& item, const std::vector<int>& levelRewards,
                          const std::vector<int>& levelVipRewards, int index, int chestImageID,
                          int chestImageIDVip, float record, bool isVIP) {
    _index = index;
    _ratingText->SetText(std::to_string(item.rating));
    const bool isReached = record >= static_cast<float>(item.rating);
    Owner().Set("index", index);
    Owner().Set("reached", isReached);

    // The lists count steps from 1, so index 0 looks for 1. Because of the |= a side once marked
    // as taken stays taken, even if a later call brings a list without it.
    _commonContainer->isRewardReceived |= std::ranges::count(levelRewards, index + 1) > 0;
    _VIPContainer->isRewardReceived |= std::ranges::count(levelVipRewards, index + 1) > 0;
    // Reaching the threshold is enough for the common side; the VIP side needs VIP mode as well.
    _commonContainer->Show({item.chestID, chestImageID, item.softMoney, item.hardMoney}, isReached);
    _VIPContainer->Show({item.chestIDVip, chestImageIDVip, item.softMoneyVip, item.hardMoneyVip},
                        isReached && isVIP);
}

// A chest that is out of reach can be looked at too.
void ItemsContainer::OnClickChest(bool isVIP) {
    if (Side(isVIP).isRewardReceived) return;
    CommonController::ShowPopup<IPopupChestService>(
        {IPopupChestService::Source::RatingReward, Side(isVIP).ChestID(), _index + 1, isVIP});
}

void ItemsContainer::GetReward(bool isVIP) {
    // Coins and gems lead to the same call, which names the step, counted from 1, and the side,
    // but no currency.
    if (!Side(isVIP).isRewardReceived) MainController::GetRatingReward(_index + 1, isVIP);
}

void ItemsContainer::OnValueChange(const std::string& type) {
    // The event is raised with a text that tells its source, and scrolling anywhere but on the
    // road is ignored.
    if (!Contains(type, kRoadScrollEvent)) return;
    const Rect window = MainSceneManager::Instance()->menuBattle->rewardsRatingProgressRect->Bounds();
    _point->SetActive(window.Contains(_point->Bounds()));
}

}  // namespace pipfort
