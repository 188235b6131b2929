/*
 * Shows bought cards in a popup that is made by Show but stays unshown until user info arrives.
 * That event passes the reward, tower parameters and user info to the view, which starts its prize
 * clip. Partway through, the clip fires an event that moves the card's progress on. Later user
 * info fills the same popup again without restarting the clip.
 */
#include "popups/rewards/popup_black_market_item_bought_service.h"

#include "api/profile/i_character_service.h"
#include "api/tables/parlo_tables.h"
#include "app/main_controller.h"
#include "battle/dice/dice_attributes.h"
#include "engine/motion/animator.h"
#include "engine/ui/button.h"
#include "services/startup/i_server_service.h"

namespace pipfort {
namespace {

std::vector<Clip> PurchaseClips() {
    // The Prize clip lasts 1.2 and fires ChangeProgress at 0.8, so the count from before the
    // purchase is seen first.
    return {{"Waiting", 0, {}, false, {}}, {"Prize", 1.2f, {{0.8f, "ChangeProgress"}}, false, {}}};
}

}  // namespace

PopupBlackMarketItemBought::PopupBlackMarketItemBought(Object& owner)
    : Component(owner), _cardItem(Find<PrizeCard>("PrizeCard")), _anim(owner.Add<Animator>(PurchaseClips())) {
    _anim->fired.Subscribe(this, &PopupBlackMarketItemBought::EventListener);
    Find<Button>("TakeButton").SetAction(MainController::GetAllUserAttrs);
}

void PopupBlackMarketItemBought::Init(const BaseReward& baseReward, const TowerParams& towerParams,
                                      const UserInfoModel& userInfo) {
    // Only the first filling starts the clip; a later one finds another clip current and leaves it
    // running.
    if (_anim->CurrentClip() == "Waiting") _anim->Play("Prize");
    // Kept as members because clip events arrive after Init has returned.
    _baseReward = baseReward;
    _towerParams = towerParams;
    _userInfo = userInfo;
    SetupReward();
}

void PopupBlackMarketItemBought::SetupReward() {
    // Without a shown card there is no container to light up and no progress to move.
    if (!_cardItem->Show(_baseReward.id, _baseReward.amount, _userInfo, _towerParams)) return;
    const DiceContainer& container = _cardItem->Container();
    container.rarityGlows.front()->SetActive(container.Quality() != DiceQualityType::common);
    // Filled again after the clip, the bar would stay at the count from before the purchase.
    if (_hasProgressed) _cardItem->ChangeProgress();
}

void PopupBlackMarketItemBought::EventListener(const std::string& eventName) {
    if (eventName == "ChangePrize") return SetupReward();
    if (eventName != "ChangeProgress") return;
    // Remembered so that a refill moves the bar on at once instead of waiting for an event that
    // has already passed.
    _hasProgressed = true;
    _cardItem->ChangeProgress();
}

PopupBlackMarketItemBoughtService::PopupBlackMarketItemBoughtService(IServerService& serverService,
                                                                     ICharacterService& characterService)
    : PopupController("PopupBlackMarketItemBought"),
      _serverService(serverService),
      _characterService(characterService) {
    _subscriptions.Add<EventMessage::OnGetUserInfo>(this, &PopupBlackMarketItemBoughtService::SetPopup);
}

void PopupBlackMarketItemBoughtService::Show(const Args& args) {
    if (Popup()) return;
    // Stored only once no popup is open, so a second purchase cannot change the reward of the one
    // on screen.
    _baseReward = args.reward;
    MakePopup();
}

void PopupBlackMarketItemBoughtService::SetPopup() {
    // User info also arrives when nothing was bought; without a popup it is ignored.
    if (!Popup()) return;
    LiveView()->Init(_baseReward, _serverService.Tables()->TowersParams.Items(),
                     _characterService.UserInfo());
    ShowMadePopup();
}

}  // namespace pipfort
