// The operations and pushes of one match's room server.
#pragma once

#include "api/modules/api_module.h"
#include "api/records/match_records.h"

namespace pipfort {

// Calls go out as requests and answer once through their callback, while the events at the end are
// raised by pushes, whether or not this client asked for anything. Join names the room and brings
// its state and users; the Game methods then report or request single steps of the battle.
// Requests and pushes share the session channel.
class ParloApiModuleRoom : public ApiModule {
public:
    using JoinCallback = std::function<void(const std::string& errorCode, const std::string& state,
                                            const std::vector<RoomJoinUser>& users)>;
    using BroadcastCallback = std::function<void(const std::string& errorCode, const std::string& msg)>;
    using GameReadyCallback = std::function<void(bool isOwner)>;
    using GameLeaveCallback =
        std::function<void(const std::string& errorCode, const std::vector<RoomFinishUser>& users)>;
    using GameMobDoneCallback = std::function<void(int userID, int val)>;
    using GameTowerUpgradeCallback = std::function<void(int userID, int towerID)>;

    using LeftHandler = std::function<void(const std::string& errorCode, int userID)>;
    using DeadHandler = std::function<void(const std::string& errorCode)>;
    using GameStartHandler = std::function<void(const std::string& errorCode)>;
    using GameFinishHandler =
        std::function<void(const std::string& errorCode, const std::vector<RoomFinishUser>& users)>;
    using GameHpHandler = std::function<void(int userID, int val)>;
    using TowerUpgradedHandler = std::function<void(int userID, int towerID)>;

    // Starts listening for pushes at once, so handlers can be added before Join.
    explicit ParloApiModuleRoom(ParloApiBase& api);

    // The reply holds the users of the room, so no separate request for them is needed.
    bool Join(const std::string& typeID, int roomID, JoinCallback callback = {});
    bool Leave(ErrorCodeCallback callback = {});
    bool Broadcast(const std::string& msg, BroadcastCallback callback = {});
    // For actions that need no fields and whose reply matters only for its error code.
    bool Event(const std::string& actionID, ErrorCodeCallback callback = {});

    // Tells the caller whether it is the owner, with no error code beside it.
    bool GameReady(GameReadyCallback callback = {});
    bool GameLeave(GameLeaveCallback callback = {});
    bool GameSetOwner(ErrorCodeCallback callback = {});
    // The server can refuse this as too soon; the callback then gets that error code.
    bool GameWaveStart(ErrorCodeCallback callback = {});
    bool DebugWin(ErrorCodeCallback callback = {});

    bool GameMobSpawn(int mobID, int userID, ErrorCodeCallback callback = {});
    bool GameMobDead(int mobID, int userID, ErrorCodeCallback callback = {});
    // Can be refused as too soon as well, which shows in the log and not in the callback's two
    // values.
    bool GameMobDone(int mobID, int userID, bool isBoss, GameMobDoneCallback callback = {});

    bool GameTowerSpawn(int towerID, int userID, ErrorCodeCallback callback = {});
    bool GameTowerMerge(int towerID1, int towerID2, int userID, ErrorCodeCallback callback = {});
    bool GameTowerUpgrade(int towerID, int userID, GameTowerUpgradeCallback callback = {});

    // Raised by a push, apart from the reply to Leave.
    PushEvent<LeftHandler> Left;
    PushEvent<DeadHandler> Dead;
    PushEvent<GameStartHandler> GameStart;
    // Carries the same list type as the reply to GameLeave, so one routine can show both.
    PushEvent<GameFinishHandler> GameFinish;
    PushEvent<GameHpHandler> GameHp;
    PushEvent<TowerUpgradedHandler> TowerUpgraded;
};

}  // namespace pipfort
