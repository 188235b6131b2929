// The game's own server actions: profile, decks, chests, co-op keys, private matches and the black market.
#pragma once

#include "api/modules/api_module.h"
#include "api/records/match_records.h"
#include "api/records/player_records.h"
#include "api/records/reward_records.h"

namespace pipfort {

// Each operation sends one request and hands the reply to its callback as typed arguments, while
// the events carry what the server pushes unasked. The aliases are more than signatures: the
// source file lists reply keys in the same order, and each value is converted to the parameter
// type at its place. Adding, removing or moving a parameter here therefore needs the same change
// in the key list there.
class ParloApiModuleAction : public ApiModule {
public:
    using SelfCallback = std::function<void(const std::string& errorCode, const std::string& actionID)>;
    using UserInfoCallback = std::function<void(
        const std::string& errorCode, const std::string& name, int regTS, int regSince, int pveKeysTimeLeft,
        int pveKeysAdsTimeLeft, const std::vector<TowerItem>& towers)>;
    using UserLevelRewardCallback =
        std::function<void(const std::string& errorCode, const std::vector<BaseReward>& cardRewards,
                           const ChestReward& chestRewards)>;
    using DeckUpgradeCallback = std::function<void(int criticalDamage, const std::string& errorCode)>;
    using ChestCallback = std::function<void(const std::string& errorCode, const ChestReward& chestRewards)>;
    using MoneyConvertCallback =
        std::function<void(const std::string& errorCode, int hardMoney, int softMoney)>;
    using MarketGetCallback = std::function<void(const std::string& errorCode, int timeLeft,
                                                 const std::vector<BlackMarketItem>& list)>;
    using MarketBuyCallback = std::function<void(const std::string& errorCode, const BaseReward& reward,
                                                 const ChestReward& chestRewards)>;

    using GameFinishHandler = std::function<void(
        const std::string& errorCode, bool isWin, const std::vector<GameReward>& rewards, int rating,
        int ratingLevel, int wins, int losses, const std::vector<GameFinishUser>& users, int pveCards,
        int maxWave, int gameID, bool chestLoseAds)>;
    using UserPveKeysHandler = std::function<void(int val)>;
    using UserPveKeysAdsHandler = std::function<void(int val)>;
    using PrivateInvitedHandler =
        std::function<void(int userID, int gameID, bool isPvp, const std::string& name, const List& deck,
                           const std::vector<int>& deckLevels, int rating, int level)>;
    using PrivateAcceptedHandler = std::function<void(int userID, int gameID)>;
    using PrivateRefusedHandler = std::function<void(int userID, int gameID)>;

    // Subscribes to the pushes, so the API's communicator must already exist for the events below
    // to be raised.
    explicit ParloApiModuleAction(ParloApiBase& api);

    // Suits actions without arguments, since nothing but the name is sent.
    bool Self(const std::string& actionID, SelfCallback callback = {});

    // True means only that the request was made; whether the name was accepted is known from the
    // callback's error code.
    bool UserSetName(const std::string& name, ErrorCodeCallback callback = {});
    bool UserInfo(UserInfoCallback callback = {});
    bool UserLevelReward(int id, bool isVip, UserLevelRewardCallback callback = {});
    bool UserResetRate(ErrorCodeCallback callback = {});

    // Sends the given list whole, not a single changed slot.
    bool DeckReplace(int deckID, const std::vector<int>& deck, ErrorCodeCallback callback = {});
    // Sends the deck's number alone; its contents go through DeckReplace.
    bool DeckSet(int deckID, ErrorCodeCallback callback = {});
    // `itemID` is the dice type.
    bool DeckUpgrade(int itemID, DeckUpgradeCallback callback = {});

    // `id` is the position, from 1, among the shop's offers at the player's level.
    bool ChestBuy(int id, ChestCallback callback = {});
    // Names no chest, unlike ChestBuy, though both answer with the same kind of reward.
    bool ChestLoseAds(ChestCallback callback = {});
    bool MoneyConvert(int hardMoney, MoneyConvertCallback callback = {});

    bool PveKeysBuy(ErrorCodeCallback callback = {});
    // The reply holds no key count; numbers arrive through UserPveKeys and UserPveKeysAds.
    bool PveKeysAds(ErrorCodeCallback callback = {});
    bool PveChestOpen(ChestCallback callback = {});

    bool PrivateInvite(int userID, bool isPvp, ErrorCodeCallback callback = {});
    // PrivateInvited hands its handlers a value for both of these parameters.
    bool PrivateAccept(int userID, int gameID, ErrorCodeCallback callback = {});
    bool PrivateRefuse(int userID, int gameID, ErrorCodeCallback callback = {});

    bool MarketGet(MarketGetCallback callback = {});
    // `pos` is sent as given, with no range check on this side.
    bool MarketBuy(int pos, MarketBuyCallback callback = {});
    bool MarketResetAds(ErrorCodeCallback callback = {});
    bool MarketResetSoft(ErrorCodeCallback callback = {});

    bool DebugGiveStuff(ErrorCodeCallback callback = {});
    bool DebugGiveExp(ErrorCodeCallback callback = {});

    // The error code is one of the arguments, so a handler should look at it before it uses the
    // results.
    PushEvent<GameFinishHandler> GameFinish;
    PushEvent<UserPveKeysHandler> UserPveKeys;
    PushEvent<UserPveKeysAdsHandler> UserPveKeysAds;
    // `deck` reaches the handler as an untyped List, whose elements it must convert itself, while
    // `deckLevels` is already ints.
    PushEvent<PrivateInvitedHandler> PrivateInvited;
    PushEvent<PrivateAcceptedHandler> PrivateAccepted;
    PushEvent<PrivateRefusedHandler> PrivateRefused;
};

}  // namespace pipfort
