/*
 * Turns calls about a match into requests on the session channel, and the server's pushes into
 * events. Joining, leaving and broadcasting have operations of their own, while what happens in
 * the battle goes through RoomEvent as one shared operation with an action id. Two of those
 * actions, the wave start and the finished mob, go through SendReport, which also logs a refusal
 * for coming too soon.
 */
#include "api/modules/parlo_api_module_room.h"

#include "api/modules/operation.h"
#include "engine/base/log.h"
#include "net/net_log.h"

namespace pipfort {
namespace {

// Battle actions share the operation kit/room.event and differ in actionID and fields. A dead mob
// 7 of user 3 goes out as game.mobDead with mobID 7 and userID 3.
Operation RoomEvent(ParloApiBase& api, std::string_view actionID, Operation::Fields fields = {}) {
    return Operation::Action(api, "kit/room.event", actionID, fields);
}

// The room server refuses a report that comes sooner than the battle could have got there. An honest client
// sends none, so the log keeps what a refused one said.
template <class... Args, class... Keys>
bool SendReport(ParloApiBase& api, std::string_view actionID, Operation::Fields fields,
                std::function<void(Args...)> callback, Keys... keys) {
    // Kept in a local because it is used twice: once to send it and once to copy its message for
    // the log.
    const Operation report = RoomEvent(api, actionID, fields);
    // The reply comes after this function has returned, so the handler owns the text, the callback
    // and the keys by value. It holds the masked form of the message, because that text may end up
    // in the log.
    return report.SendAndHandle(
        [said = MaskedJson(report.Message()), callback = std::move(callback), keys...](const Reply& reply) {
            // Any other error code goes to the callback without a log line.
            if (reply.Read<std::string>("errorCode") == "tooSoon")
                Log::Error("The room server finds this report too soon: {}", said);
            // Runs after a refusal too, so the caller gets its answer either way.
            reply.Deliver(callback, keys...);
        });
}

}  // namespace

ParloApiModuleRoom::ParloApiModuleRoom(ParloApiBase& api) : ApiModule(api) {
    // Each push passes through all the lines below, and the action name on a line decides which
    // event it belongs to.
    ListenForPushes(api, Channel::Session, *this, [this](const Reply& push) {
        // The keys after the event must match its handler's parameters in order and type.
        push.Raise("kit/room.left", Left, "errorCode", "userID");
        push.Raise("kit/room.dead", Dead, "errorCode");
        push.Raise("game.start", GameStart, "errorCode");
        push.Raise("game.finish", GameFinish, "errorCode", "users");
        // This push and the next carry no error code, and their handlers take none.
        push.Raise("game.hp", GameHp, "userID", "val");
        push.Raise("tower.upgraded", TowerUpgraded, "userID", "towerID");
    });
}

bool ParloApiModuleRoom::Join(const std::string& typeID, int roomID, JoinCallback callback) {
    // Both fields are required, so a roomID of 0 is sent rather than dropped.
    return Operation::OnSession(_api, "kit/room.join", {{"typeID", typeID}, {"roomID", roomID}})
        .Send(std::move(callback), "errorCode", "state", "users");
}

bool ParloApiModuleRoom::Leave(ErrorCodeCallback callback) {
    return Operation::OnSession(_api, "kit/room.leave").Send(std::move(callback));
}

bool ParloApiModuleRoom::Broadcast(const std::string& msg, BroadcastCallback callback) {
    return Operation::OnSession(_api, "kit/room.broadcast", {{"msg", msg}})
        .Send(std::move(callback), "errorCode", "msg");
}

bool ParloApiModuleRoom::Event(const std::string& actionID, ErrorCodeCallback callback) {
    // Sends the action without fields. An action that needs fields has to have a method of its
    // own.
    return RoomEvent(_api, actionID).Send(std::move(callback));
}

bool ParloApiModuleRoom::GameReady(GameReadyCallback callback) {
    // The reply is reduced to isOwner; an error code in it would not reach this callback.
    return RoomEvent(_api, "game.ready").Send(std::move(callback), "isOwner");
}

bool ParloApiModuleRoom::GameLeave(GameLeaveCallback callback) {
    return RoomEvent(_api, "game.leave").Send(std::move(callback), "errorCode", "users");
}

bool ParloApiModuleRoom::GameSetOwner(ErrorCodeCallback callback) {
    return RoomEvent(_api, "game.setOwner").Send(std::move(callback));
}

bool ParloApiModuleRoom::GameWaveStart(ErrorCodeCallback callback) {
    // SendReport deduces the callback's parameter types from a std::function, so a bare lambda in
    // this place would not compile.
    return SendReport(_api, "game.waveStart", {}, std::move(callback), "errorCode");
}

bool ParloApiModuleRoom::DebugWin(ErrorCodeCallback callback) {
    return RoomEvent(_api, "debug.win").Send(std::move(callback));
}

bool ParloApiModuleRoom::GameMobSpawn(int mobID, int userID, ErrorCodeCallback callback) {
    // Both ids are required fields and are sent even at 0.
    return RoomEvent(_api, "game.mobSpawn", {{"mobID", mobID}, {"userID", userID}}).Send(std::move(callback));
}

bool ParloApiModuleRoom::GameMobDead(int mobID, int userID, ErrorCodeCallback callback) {
    return RoomEvent(_api, "game.mobDead", {{"mobID", mobID}, {"userID", userID}}).Send(std::move(callback));
}

bool ParloApiModuleRoom::GameMobDone(int mobID, int userID, bool isBoss, GameMobDoneCallback callback) {
    // The callback has no parameter for the error code. SendReport reads that from the reply
    // itself before it delivers userID and val.
    return SendReport(_api, "game.mobDone", {{"mobID", mobID}, {"userID", userID}, {"isBoss", isBoss}},
                      std::move(callback), "userID", "val");
}

bool ParloApiModuleRoom::GameTowerSpawn(int towerID, int userID, ErrorCodeCallback callback) {
    return RoomEvent(_api, "game.towerSpawn", {{"towerID", towerID}, {"userID", userID}})
        .Send(std::move(callback));
}

bool ParloApiModuleRoom::GameTowerMerge(int towerID1, int towerID2, int userID, ErrorCodeCallback callback) {
    // The two towers travel under separate keys. All three arguments are ints, so the compiler
    // does not catch a wrong order.
    return RoomEvent(_api, "game.towerMerge",
                     {{"towerID1", towerID1}, {"towerID2", towerID2}, {"userID", userID}})
        .Send(std::move(callback));
}

bool ParloApiModuleRoom::GameTowerUpgrade(int towerID, int userID, GameTowerUpgradeCallback callback) {
    // This answers the caller's own request; TowerUpgraded brings the same two values by push.
    return RoomEvent(_api, "game.towerUpgrade", {{"towerID", towerID}, {"userID", userID}})
        .Send(std::move(callback), "userID", "towerID");
}

}  // namespace pipfort
