// The cards that were bought on the black market. The popup is made at once, and filled and shown with the
// next user info, which counts them.
#pragma once

#include "api/records/reward_records.h"
#include "popups/popup_controller.h"
#include "popups/rewards/prize_card.h"

namespace pipfort {

class Animator;
class ICharacterService;
class IServerService;

class PopupBlackMarketItemBought final : public Component {
public:
    explicit PopupBlackMarketItemBought(Object& owner);

    void Init(const BaseReward& baseReward, const TowerParams& towerParams, const UserInfoModel& userInfo);

private:
    void SetupReward();
    void EventListener(const std::string& eventName);

    BaseReward _baseReward;
    TowerParams _towerParams;
    UserInfoModel _userInfo;
    Ref<PrizeCard> _cardItem;
    Ref<Animator> _anim;
    bool _hasProgressed = false;
};

class PopupBlackMarketItemBoughtService final
    : public PopupController<IPopupBlackMarketItemBoughtService, PopupBlackMarketItemBought> {
public:
    using Dependencies = Inject<IServerService, ICharacterService>;
    PopupBlackMarketItemBoughtService(IServerService& serverService, ICharacterService& characterService);

    void Show(const Args& args) override;

private:
    void SetPopup();

    BaseReward _baseReward;
    IServerService& _serverService;
    ICharacterService& _characterService;
};

}  // namespace pipfort
