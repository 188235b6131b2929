// The contract of a popup's controller, and the interface by which each popup is asked for. An interface
// declares the Args of a show, and one that declares none takes nothing.
#pragma once

#include <memory>
#include <string>

#include "api/records/reward_records.h"
#include "app/container/disposable.h"
#include "engine/base/ref.h"
#include "popups/popup_args.h"

namespace pipfort {

class BindProvider;
class Dice;
class PopupMatchSearching;
class Popup;
struct ChatMessageModel;

// Inside a controller, Popup names the property.
using UIPopup = Popup;

class IPopup : public IDisposable {
public:
    struct Args {};

    // Tests false while no popup is live.
    virtual Ref<UIPopup> Popup() const = 0;
    virtual void HidePopup() = 0;
    // Ignored while the popup is live: there is no queue. `args` holds the Args of the controller's
    // interface.
    virtual void ShowPopup(const PopupArgs& args) = 0;
};

// The connection and the application.
class IPopupDisconnectService : public IPopup {};
class IPopupNewVersionService : public IPopup {};

// Finding a match, and its results.
class IPopupChooseBattleService : public IPopup {
public:
    struct Args {
        bool isPvp = false;
    };
};
// The player's name, or the id of a player to invite.
class IPopupInputService : public IPopup {
public:
    enum class Asks { Name, ID };
    struct Args {
        Asks asks = Asks::Name;
        std::string placeholder;
        bool isPvp = false;  // Of the invitation.
    };
};
class IPopupInviteService : public IPopup {};
class IPopupMatchSearchingService : public IPopup {
public:
    virtual Ref<pipfort::PopupMatchSearching> PopupMatchSearching() const = 0;
};
class IPopupResultsService : public IPopup {
public:
    struct Args {
        bool isWin = false;
    };
};
class IPopupResultsPVEService : public IPopup {};
class IPopupResultsTutorialService : public IPopup {};

// In a battle.
class IPopupBossArriveService : public IPopup {
public:
    struct Args {
        int wave = 0;
        int bossIndex = 0;
    };
};
class IPopupEmotionChooserService : public IPopup {};
class IPopupEmotionService : public IPopup {
public:
    struct Args {
        int emoteID = 0;
        bool isPlayer = false;
    };
};
class IPopupGiveUpService : public IPopup {};
class IPopupWaitOtherPlayerService : public IPopup {};
class IPopupDiceInfoInGameService : public IPopup {
public:
    struct Args {
        Ref<Dice> dice;
    };
    virtual void Init(Ref<Dice> dice) = 0;
};

// Rewards and purchases.
class IPopupChestService : public IPopup {
public:
    // Where the chest comes from. The co-op chest of the player's rating level names no chest itself.
    enum class Source { Shop, AdChest, RatingReward, DailyReward, RatingLevels };
    struct Args {
        Source source = Source::Shop;
        int chestID = 0;
        // The offer's number in the shop, or the step of the rating road.
        int index = 0;
        bool isVIP = false;  // Of the rating road.
    };
};
class IPopupOpenChestService : public IPopup {
public:
    struct Args {
        ChestReward chestReward;
        int imageIndex = 0;
    };
};
class IPopupChangeLevelService : public IPopup {
public:
    struct Args {
        int oldLevel = 0;
        int newLevel = 0;
    };
};
class IPopupBlackMarketItemBoughtService : public IPopup {
public:
    struct Args {
        BaseReward reward;
    };
};
class IPopupConfirmActionService : public IPopup {
public:
    enum class Action { CurrencyExchange, BuyPvEKeys, ResetRate };
    struct Args {
        Action action = Action::CurrencyExchange;
        int hardMoney = 0;  // Of an exchange.
    };
};
class IPopupDailyBonusService : public IPopup {
public:
    virtual void Setup() = 0;
};

// The dice collection.
class IPopupDiceInfoService : public IPopup {
public:
    struct Args {
        int diceID = 0;
        int diceLevel = 0;
        bool isDiceAvailable = false;
    };
    virtual void Init(int diceID, int diceLevel, bool isDiceAvailable) = 0;
};
class IPopupUpgradeDiceService : public IPopup {
public:
    struct Args {
        int diceID = 0;
    };
};

// Players and settings.
class IPopupUserInfoService : public IPopup {
public:
    // One's own profile, or another player's.
    struct Args {
        bool isSelf = false;
        int userID = 0;
        std::string name;
    };
};
class IPopupChooseAvatarService : public IPopup {};
// The account that a login has found, against the one on this device.
class IPopupChooseAccountService : public IPopup {
public:
    struct Args {
        std::string name;
        std::string level;
        std::shared_ptr<BindProvider> provider;
    };
};
class IPopupChatMessageService : public IPopup {
public:
    struct Args {
        std::shared_ptr<ChatMessageModel> message;
    };
    virtual void UpdatePveButton() = 0;
};
class IPopupOptionsService : public IPopup {};
class IPopupLanguagesService : public IPopup {};

}  // namespace pipfort
