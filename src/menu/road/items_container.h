// One step of the rating road: its threshold, a reward for every player and a reward for VIP players.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace pipfort {

class Button;
class Text;
struct ParloTableRewardsRatingItem;

// One side of a step. A reward's button is shown when the side has that reward; the template draws them all
// as claimable, locked or taken.
class RewardContainer final : public Component {
public:
    struct Rewards {
        int chestID;
        int chestImageID;
        int softMoney;
        int hardMoney;
    };

    explicit RewardContainer(Object& owner);

    void Show(const Rewards& rewards, bool isWithinReach);
    int ChestID() const { return _chestID; }

    Ref<Button> chestReward;
    Ref<Button> softReward;
    Ref<Button> hardReward;
    bool isRewardReceived = false;

private:
    int _chestID = 0;
};

class ItemsContainer final : public Component {
public:
    explicit ItemsContainer(Object& owner);

    // The two lists hold the steps already claimed, counted from 1; `index` counts from 0. The step is
    // reached when `record` is at its threshold.
    void Init(const ParloTableRewardsRatingItem& item, const std::vector<int>& levelRewards,
              const std::vector<int>& levelVipRewards, int index, int chestImageID, int chestImageIDVip,
              float record, bool isVIP);

private:
    void OnCreate() override;
    void OnDestroy() override;

    RewardContainer& Side(bool isVIP) const { return isVIP ? *_VIPContainer : *_commonContainer; }
    void OnClickChest(bool isVIP);
    void GetReward(bool isVIP);
    void OnValueChange(const std::string& type);

    Ref<Object> _point;
    Ref<Text> _ratingText;
    Ref<RewardContainer> _commonContainer;
    Ref<RewardContainer> _VIPContainer;
    int _index = 0;
};

// What the road's scroll view raises OnValueChange with.
inline constexpr const char* kRoadScrollEvent = "RewardsRating";

}  // namespace pipfort
