// The contract of a popup's controller, and the interface by which each popup is asked for. The comments give
// the arguments of a show; a popup without one takes none.
#pragma once

#include "app/container/disposable.h"
#include "engine/base/ref.h"
#include "popups/popup_args.h"

namespace pipfort {

class Dice;
class PopupMatchSearching;
class Popup;

// Inside a controller, Popup names the property.
using UIPopup = Popup;

class IPopup : public IDisposable {
public:
    // Tests false while no popup is live.
    virtual Ref<UIPopup> Popup() const = 0;
    virtual void HidePopup() = 0;
    // Ignored while the popup is live: there is no queue.
    virtual void ShowPopup(const PopupArgs& args) = 0;
};

// The connection and the application.
class IPopupDisconnectService : public IPopup {};
class IPopupNewVersionService : public IPopup {};

// Finding a match, and its results.
class IPopupChooseBattleService : public IPopup {};  // bool isPvp
class IPopupInputService : public IPopup {};         // "Name", placeholder; or "ID", placeholder, bool isPvp
class IPopupInviteService : public IPopup {};
class IPopupMatchSearchingService : public IPopup {
public:
    virtual Ref<pipfort::PopupMatchSearching> PopupMatchSearching() const = 0;
};
class IPopupResultsService : public IPopup {};  // bool isWin
class IPopupResultsPVEService : public IPopup {};
class IPopupResultsTutorialService : public IPopup {};

// In a battle.
class IPopupBossArriveService : public IPopup {};  // int wave, int bossIndex
class IPopupEmotionChooserService : public IPopup {};
class IPopupEmotionService : public IPopup {};  // int emoteID, bool isPlayer
class IPopupGiveUpService : public IPopup {};
class IPopupWaitOtherPlayerService : public IPopup {};
// Ref<Dice>
class IPopupDiceInfoInGameService : public IPopup {
public:
    virtual void Init(Ref<Dice> dice) = 0;
};

// Rewards and purchases.
// "shop", int chestID, int index; "adChest", int chestID; "ratingReward", int chestID, int index, bool isVip;
// "dailyReward", int chestID; or "ratingLevels"
class IPopupChestService : public IPopup {};
class IPopupOpenChestService : public IPopup {};              // ChestReward, int imageIndex
class IPopupChangeLevelService : public IPopup {};            // int oldLevel, int newLevel
class IPopupBlackMarketItemBoughtService : public IPopup {};  // BaseReward
// "CURRENCY_EXCHANGE", int hardMoney; "MENU_BTN_PVE_BUY_KEYS"; or "RESET_RATE"
class IPopupConfirmActionService : public IPopup {};
class IPopupDailyBonusService : public IPopup {
public:
    virtual void Setup() = 0;
};

// The dice collection.
// int diceID, int diceLevel, bool isDiceAvailable
class IPopupDiceInfoService : public IPopup {
public:
    virtual void Init(int diceID, int diceLevel, bool isDiceAvailable) = 0;
};
class IPopupUpgradeDiceService : public IPopup {};  // int diceID

// Players and settings.
class IPopupUserInfoService : public IPopup {};  // true for one's own profile; or false, int userID, name
class IPopupChooseAvatarService : public IPopup {};
class IPopupChooseAccountService : public IPopup {};  // name, level as text, std::shared_ptr<BindProvider>
// ChatMessageModel
class IPopupChatMessageService : public IPopup {
public:
    virtual void UpdatePveButton() = 0;
};
class IPopupOptionsService : public IPopup {};
class IPopupLanguagesService : public IPopup {};

}  // namespace pipfort
