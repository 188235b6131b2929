// The facade through which the menu's views reach the shop, the chat, the profile and the decks.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/container/facade.h"
#include "battle/dice/dice_type.h"

namespace pipfort {

// Declarations are enough here, because the signatures use these types only by reference or inside
// a shared pointer or function type. A caller that touches their members needs the full headers.
class DiceContainer;
class SocialUserProfile;
class Sprite;

// Passing itself to Facade gives this class its own static current instance, apart from those of
// other facades. It also inherits Dependencies, from which the registry learns to pass the
// constructor an IServiceProvider.
class MainController final : public Facade<MainController> {
public:
    using Facade::Facade;

    static int ChatMuteTime();
    static bool IsChatModerator();
    static void SendChatMessage(const std::string& messageText);
    static void MuteUser(int userId, int time, const std::string& reasonText);

    static bool IsReconnect();
    static bool IsPvPBusted();
    static void PrivateInvite(int userID, bool isPvP);
    static bool IsRegionSwitched();
    static void StartRelayConnect();

    // Returned by value, so a view may change its list without affecting the service.
    static std::vector<DiceType> NewDiceTypes();
    static void SwitchDice(int diceID, DiceContainer& diceContainer);
    static void OnToggleValueChange(int deckID);
    static int GetDiceRarityById(int diceId);

    static void BuyItem(const std::string& sku);

    static std::shared_ptr<SocialUserProfile> FacebookProfile();
    static void FacebookLogin();
    // The image arrives through the callback and not as a result, so the caller must keep whatever
    // the callback captures valid until then.
    static void LoadUrlAvatar(const std::string& url, std::function<void(const Sprite&)> callback);
    static void GetAllUserAttrs();
    static void SetUserName(const std::string& name);
    static void DiceUpgrade(int diceID);
    static void GetRatingReward(int index, bool isVIP);
    static void ChestBuy(int index);
    static void AdChestOpen();
    static void PvEChestOpen();
    static void GetPvEAdKeys();
};

}  // namespace pipfort
