// The opening of a chest: it drops, shakes and bursts, gives up its cards one die at a time, and ends with a
// summary. The clips here keep the time; the template draws whichever one plays.
#pragma once

#include <vector>

#include "api/records/reward_records.h"
#include "popups/rewards/prize_card.h"

namespace pipfort {

class Animator;

class PopupOpenChest final : public Component {
public:
    explicit PopupOpenChest(Object& owner);

    // `userInfo` is the one from after the chest.
    void Init(ChestReward chestReward, TowerParams towerParams, UserInfoModel userInfo, int chestImageID);

private:
    struct Prize {
        int diceID;
        int amount;
    };

    void EventListener(const std::string& eventName);
    void OnClipFinished(const std::string& clip);
    void Hurry();

    void SetupReward();
    Prize TakeNextPrize();
    void ShowNewMark(const DiceContainer& container, bool isRevealed) const;
    void Last();

    Ref<PrizeCard> _cardItem;
    std::vector<Ref<CardItem>> _allCardItems;
    Ref<Animator> _anim;
    // Its rewards are those still to be revealed.
    ChestReward _chestReward;
    UserInfoModel _userInfo;
    TowerParams _towerParams;
    std::vector<DiceType> _newDiceTypes;
    std::vector<Prize> _revealed;
};

}  // namespace pipfort
