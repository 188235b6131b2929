// Stand-ins for the services around the battle.
#pragma once

#include <functional>

#include <gmock/gmock.h>

#include "api/profile/i_character_service.h"
#include "api/tables/parlo_tables.h"
#include "data/expando_object.h"
#include "mobs/i_mob_service.h"
#include "mobs/mob.h"
#include "services/match/i_matchmaking_service.h"
#include "services/startup/i_server_service.h"

namespace pipfort {

// Every dice type has the same stats, and the power-ups cost 100, 200, 300 and 400.
struct FixedTables : IServerService {
    // Ids start at 1 and have no gaps. Only the rarity varies, by whole-number division: ids 1 to
    // 11 get 1, ids 12 to 23 get 2, and so on.
    FixedTables() {
        for (int id = 1; id <= kDiceTypeCount; ++id) {
            tables->TowersTypes.AddTableItem(MakeRecord({{"id", id},
                                                         {"rarity", 1 + id / 12},
                                                         {"aim", "first"},
                                                         {"startLevel", 1},
                                                         {"effect1Format", "percent"},
                                                         {"effect1Icon", "damage"}}));
            // The row id can equal the tower id because there is a single level per tower; further
            // levels would need ids of their own.
            tables->TowersParams.AddTableItem(MakeRecord({{"id", id},
                                                          {"towerID", id},
                                                          {"level", 1},
                                                          {"attackBase", 10},
                                                          {"attackPowerup", 5},
                                                          {"speedBase", 1},
                                                          {"effect1Base", 20},
                                                          {"effect2Base", 50},
                                                          {"effect3", 2.5},
                                                          {"effect4", 200},
                                                          {"effect5", 400}}));
        }
        for (int level = 1; level <= 4; ++level) {
            tables->TowersPowerup.AddTableItem(MakeRecord({{"id", level}, {"price", 100 * level}}));
        }
    }

    // Here and below, `{}` is the empty value of the return type: zero for the time, false for the
    // reconnect flag, a null pointer for the API.
    std::int64_t UnixEpoch() const override { return {}; }
    Ref<ParloCommunicator> Server() const override { return {}; }
    std::shared_ptr<ParloApi> Api() const override { return {}; }
    // Callers get a read-only view of the same object that the public member holds, so a row that
    // a test changes through `tables` is seen by whoever shares the pointer.
    std::shared_ptr<const ParloTables> Tables() const override { return tables; }
    bool IsReconnect() const override { return {}; }
    void SetIsReconnect(bool) override {}
    std::optional<std::string> ConnectionID() const override { return {}; }
    int GetRarityByDiceId(int) const override { return {}; }
    void Dispose() override {}

    // Created by its initializer before the constructor's body runs, which then fills it.
    std::shared_ptr<ParloTables> tables = std::make_shared<ParloTables>();
};

// Match state lives in public fields that a test sets directly and the getters read at each call.
// Requests that would go to a server do nothing; the few methods with a body record their
// argument, change the deck or call the test's hook.
struct FixedMatch : IMatchmakingService {
    const std::vector<DiceAttributes>& UserDeckList() const override { return deck; }
    // Both sides share one deck, so a change made for one is a change for the other. That is also
    // why SetDeckAim can ignore which side it is called for.
    const std::vector<DiceAttributes>& OpponentDeckList() const override { return deck; }
    // The type must already be in the deck: the search result is used directly, and for an absent
    // type it would be the end iterator. If the type is there twice, only the first entry changes.
    void SetDeckAim(bool, DiceType type, DiceAttackTargetType aim) override {
        std::ranges::find(deck, type, &DiceAttributes::diceType)->attackTargetType = aim;
    }
    const std::optional<RoomDataModel>& RoomData() const override { return roomData; }
    const RoomFinishModel& RoomFinish() const override { return roomFinish; }
    const GameFinishModel& GameFinish() const override { return gameFinish; }
    // A null pointer: there is no invitation. The type is written with its namespace because the
    // method of the same name hides it inside the class.
    const pipfort::InviteModel* InviteModel() const override { return {}; }
    std::shared_ptr<ParloApiRoom> RoomApi() const override { return {}; }
    bool IsPvPBusted() const override { return {}; }
    pipfort::GameMode GameMode() const override { return mode; }
    bool IsBot() const override { return isBot; }
    bool IsOwner() const override { return {}; }
    bool IsGiveUp() const override { return isGiveUp; }
    bool IsReconnect() const override { return isReconnect; }
    void SetIsReconnect(bool value) override { isReconnect = value; }
    // A test that does not care about leaks leaves the hook empty, and calling an empty
    // std::function would throw.
    void GameMobDone(bool isPlayer, bool isBoss) override {
        if (onLeak) onLeak(isPlayer, isBoss);
    }
    void GameReadyRequest() override {}
    void MatchmakingAdd(bool, int) override {}
    void MatchmakingRemove() override {}
    // Leaving sends nothing; it only sets what IsGiveUp reports from then on.
    void GameLeave(bool value) override { isGiveUp = value; }
    void RequestLogout() override {}
    void PrivateInvite(int, bool) override {}
    void InviteAccept(const pipfort::InviteModel&) override {}
    void InviteCancel(bool, int, int) override {}
    void Dispose() override {}

    std::vector<DiceAttributes> deck;
    // Stays without a value until a test supplies room data.
    std::optional<RoomDataModel> roomData;
    RoomFinishModel roomFinish;
    GameFinishModel gameFinish;
    // The short name works here, although a method hides the type, because a name before `::` is
    // looked up among types and namespaces only.
    pipfort::GameMode mode = GameMode::PvP;
    bool isBot = false;
    bool isReconnect = false;
    bool isGiveUp = false;
    std::function<void(bool isPlayer, bool isBoss)> onLeak;
};

// Gives the battle a few fixed numbers: a dice cost of 10, a critical damage of 2 with a critical
// chance of zero, and 100 spell points to begin with. Other prices and limits are zero, and the
// account requests do nothing.
struct FixedProfile : ICharacterService {
    float CriticalDamage() const override { return 2; }
    float CriticalChance() const override { return {}; }
    int ResetRatePrice() const override { return {}; }
    int DiceCost() const override { return 10; }
    // Read from the field at each call, so a test can change the points in the middle of a battle.
    int SpellPoints() const override { return spellPoints; }
    int PvEKeysMax() const override { return {}; }
    int PvEKeysMaxVIP() const override { return {}; }
    int PvEKeysRefreshPeriod() const override { return {}; }
    int PvEKeysRefreshPrice() const override { return {}; }
    int PvEKeysMaxAdCount() const override { return {}; }
    int PvEKeysMaxAdPeriod() const override { return {}; }
    int PvEChestCards() const override { return {}; }
    int BlackMarketMaxAdCount() const override { return {}; }
    // Methods that return a reference need an object that outlives the call, hence the members
    // behind this one, UserInfo and Logic. Returning `{}` would refer to a temporary that is
    // already destroyed.
    const std::vector<int>& BlackMarketRefreshPrices() const override { return prices; }
    std::shared_ptr<UserAttributes> AllAttrs() const override { return {}; }
    const UserInfoModel& UserInfo() const override { return info; }
    const std::optional<std::vector<UserLogicTree>>& Logic() const override { return logic; }
    std::shared_ptr<SocialUserProfile> FacebookProfile() const override { return {}; }
    Sprite FBAvatar() const override { return {}; }
    void GetAllUserAttrs() override {}
    void GetUserInfo() override {}
    void UserLevelReward(int, bool) override {}
    void ChestBuy(int) override {}
    void PvEChestOpen() override {}
    void OpenAdChest() override {}
    void SetDeckID(int) override {}
    void DeckReplace(int, const std::vector<int>&) override {}
    void DiceUpgrade(int) override {}
    void CurrencyExchange(int) override {}
    void SetUserName(const std::string&) override {}
    void UserResetRate() override {}
    void LogicIncVar(const std::string&, int) override {}
    void BuyPvEKeys() override {}
    void GetPvEAdKeys() override {}
    void FacebookInit() override {}
    // The callback is dropped without being called, here and in LoadUrlAvatar, so nothing that
    // waits for a picture will go on.
    void LoadAvatar(const std::string&, AvatarCallback) override {}
    void LoadUrlAvatar(const std::string&, AvatarCallback) override {}
    void SetAvatarID(int) override {}
    void SetAvatar(const Sprite&) override {}
    void Dispose() override {}

    int spellPoints = 100;
    UserInfoModel info;
    std::vector<int> prices;
    // Without a value at first, which callers can tell apart from an empty list.
    std::optional<std::vector<UserLogicTree>> logic;
};

// Lets a test state which mob calls it expects and what they do. Without instructions the void
// methods do nothing and IsBossWave returns false.
struct MockMobs : IMobService {
    MOCK_METHOD(void, GetMobTarget, (Dice&), (override));
    MOCK_METHOD(void, OnDamage, (float, bool, Mob&), (override));
    MOCK_METHOD(void, OnHeal, (float, Mob&), (override));
    MOCK_METHOD(void, GetSyncMobs, (const std::string&), (override));
    MOCK_METHOD(void, MobInit, (bool, bool, int, int, Mob&), (override));
    MOCK_METHOD(void, CustomMobInit, (bool, int, int, Mob&, MobSummonType, float, float, float), (override));
    MOCK_METHOD(void, SpawnMob, (bool, float, MobSummonType, int, float, float), (override));
    MOCK_METHOD(void, NetworkGetTarget, (int, int, bool), (override));
    MOCK_METHOD(void, GetOnMobDie, (int), (override));
    MOCK_METHOD(void, BossSkillInit, (const std::string&, BossSkill&), (override));
    // The const has to be listed, or the method would not override the interface's.
    MOCK_METHOD(bool, IsBossWave, (), (const, override));
    // Written by hand and not mocked, so disposing of the service is never counted as a call.
    void Dispose() override {}
};

}  // namespace pipfort
