// The player's profile: what the server knows of the player, kept current, and every operation that changes
// it. Results are announced on the event bus.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/profile/user_attributes.h"
#include "api/records/logic_records.h"
#include "api/records/user_info_model.h"
#include "app/container/disposable.h"
#include "engine/ui/sprite.h"

namespace pipfort {

class SocialUserProfile;

class ICharacterService : public IDisposable {
public:
    // Gets an empty sprite when there is no picture.
    using AvatarCallback = std::function<void(const Sprite& picture)>;

    // The factor by which a critical hit multiplies damage.
    virtual float CriticalDamage() const = 0;

    // The server's game variables; 0 until the main menu has loaded for the first time.
    virtual float CriticalChance() const = 0;  // Percent.
    virtual int ResetRatePrice() const = 0;
    virtual int DiceCost() const = 0;
    virtual int SpellPoints() const = 0;
    virtual int PvEKeysMax() const = 0;
    virtual int PvEKeysMaxVIP() const = 0;
    virtual int PvEKeysRefreshPeriod() const = 0;
    virtual int PvEKeysRefreshPrice() const = 0;
    virtual int PvEKeysMaxAdCount() const = 0;
    virtual int PvEKeysMaxAdPeriod() const = 0;
    virtual int PvEChestCards() const = 0;
    virtual int BlackMarketMaxAdCount() const = 0;
    // By the number of paid refreshes already taken.
    virtual const std::vector<int>& BlackMarketRefreshPrices() const = 0;

    // Null until the first attributes arrive.
    virtual std::shared_ptr<UserAttributes> AllAttrs() const = 0;
    virtual const UserInfoModel& UserInfo() const = 0;
    // Nothing until the first logic trees arrive.
    virtual const std::optional<std::vector<UserLogicTree>>& Logic() const = 0;
    // Null, and empty, without a linked social account.
    virtual std::shared_ptr<SocialUserProfile> FacebookProfile() const = 0;
    virtual Sprite FBAvatar() const = 0;

    // Fetch anew, and raise SetAttributes and OnGetUserInfo.
    virtual void GetAllUserAttrs() = 0;
    virtual void GetUserInfo() = 0;

    // These raise OnChestReceived. Both indices count from 1.
    virtual void UserLevelReward(int index, bool isVIP) = 0;
    virtual void ChestBuy(int index) = 0;
    virtual void PvEChestOpen() = 0;
    virtual void OpenAdChest() = 0;

    virtual void SetDeckID(int deckID) = 0;
    virtual void DeckReplace(int deckID, const std::vector<int>& deck) = 0;
    virtual void DiceUpgrade(int diceID) = 0;
    virtual void CurrencyExchange(int hardMoney) = 0;
    virtual void SetUserName(const std::string& name) = 0;
    virtual void UserResetRate() = 0;
    virtual void LogicIncVar(const std::string& incName, int treeID) = 0;
    virtual void BuyPvEKeys() = 0;
    virtual void GetPvEAdKeys() = 0;

    // Starts the social login.
    virtual void FacebookInit() = 0;
    // Both take their text as the server stores it, with one level of escapes.
    virtual void LoadAvatar(const std::string& profileJSON, AvatarCallback callback) = 0;
    virtual void LoadUrlAvatar(const std::string& url, AvatarCallback callback) = 0;
    // A picture counted from 1, or 0 for the social photo.
    virtual void SetAvatarID(int avatarID) = 0;
    virtual void SetAvatar(const Sprite& avatar) = 0;
};

}  // namespace pipfort
