/*
 * Follows a match room from connection to end. A login of the game session opens the room's
 * connection, a successful user login on it sends the join, and a successful join raises
 * RoomJoined. ProcessParloMessage picks the handler by message type, and leave, logout and dead
 * messages dispose the room by default. A connection failure is handed to the game communicator.
 */
#include "net/session/parlo_room_communicator.h"

#include "data/data_error.h"
#include "net/analytics.h"
#include "net/answer.h"
#include "net/net_log.h"
#include "net/session/parlo_client.h"

namespace pipfort {
namespace {

constexpr auto kRoomJoin = "kit/room.join";

// The payload is JSON text held in a string field. A missing or non-string field, an error code or
// text that does not parse gives null, so no exception reaches the message handler.
Record ReadBroadcast(const Record& data) {
    const auto* text = data->Get("msg").If<std::string>();
    if (!text || ErrorCodeOf(data) != kErrorCodeOk) return nullptr;
    try {
        return ExpandoObject::FromJSONString(*text);
    } catch (const DataError&) {
        return nullptr;
    }
}

}  // namespace

ParloRoomCommunicator::ParloRoomCommunicator(Object& owner) : ParloCommunicator(owner) {
    RestoreConnectionAttempts = 0;
}

void ParloRoomCommunicator::SetRoom(std::string roomType, int roomId, std::string webSocketUrl) {
    _roomType = std::move(roomType);
    _roomId = roomId;
    _webSocketUrl = std::move(webSocketUrl);
}

void ParloRoomCommunicator::SetGameCommunicator(Ref<ParloCommunicator> communicator) {
    // The same communicator again leaves its subscription as it is. A different one replaces the
    // old subscription, so a login of the former game session no longer connects this room.
    if (communicator == _gameCommunicator) return;
    if (_gameCommunicator) _gameCommunicator->LoginSucceeded.Unsubscribe(this);
    _gameCommunicator = communicator;
    if (_gameCommunicator)
        _gameCommunicator->LoginSucceeded.Subscribe(this, &ParloRoomCommunicator::OnGameLogin);
}

void ParloRoomCommunicator::InitClient() {
    ParloCommunicator::InitClient(_webSocketUrl);
}

void ParloRoomCommunicator::Dispose() {
    // Goes first, so that a later game login cannot connect a room that has been disposed.
    SetGameCommunicator(nullptr);
    ParloCommunicator::Dispose();
}

void ParloRoomCommunicator::OnConnectionFailed() {
    NetLog::Info("[ParloRoomCommunicator] Game Connection failed");
    ParloCommunicator::OnConnectionFailed();
    // With the constructor's 0 attempts this goes on at the first failure. It stops for a
    // disconnect under way, which is not a failure to report, and the next line tells the game
    // session only if that is still connected itself.
    if (RestoreConnectionAttempts > 0 || IsDisconnecting()) return;
    if (_gameCommunicator && _gameCommunicator->Connected()) _gameCommunicator->OnRoomConnectionFailed();
}

void ParloRoomCommunicator::ProcessParloMessage(const Record& data, bool original) {
    ParloCommunicator::ProcessParloMessage(data, original);
    NetLog::Info("[ParloRoomCommunicator] OnRoomResponse: {}", MaskedJson(data));

    const std::string type = data->SafeGetString("type");
    if (type == ParloClient::MESSAGE_TYPE_USER_LOGIN) {
        // No join is sent after a refused login.
        if (ErrorCodeOf(data) != kErrorCodeOk) return;
        Request(kRoomJoin,
                MakeRecord({{"messageType", kRoomJoin}, {"typeID", _roomType}, {"roomID", _roomId}}));
    } else if (type == kRoomJoin) {
        OnRoomJoin(data);
    } else if (type == "kit/room.leave" || type == "kit/user.logout") {
        OnRoomLeave(data);
    } else if (type == "kit/room.left") {
        OnRoomLeft(data);
    } else if (type == "kit/room.dead") {
        OnRoomDead(data);
    } else if (type == "kit/room.broadcast") {
        // The code travels beside the record, so a handler can tell a failed broadcast from one
        // that succeeded with an unusable text: both come with a null record.
        OnRoomBroadcast(ErrorCodeOf(data), ReadBroadcast(data));
    }
}

void ParloRoomCommunicator::OnRoomJoin(const Record& data) {
    // ReadyForRequests returns this same event, so a refused join must not raise it.
    if (ErrorCodeOf(data) == kErrorCodeOk) RoomJoined.Raise();
}

void ParloRoomCommunicator::AnalyticsTrackConnectionSucceeded() const {
    Analytics::TrackEvent(Analytics::EVENT_ROOM_COMMUNICATOR_CONNECTED,
                          MakeRecord({{"connection_type", "websocket"}, {"websocket_url", _webSocketUrl}}));
}

void ParloRoomCommunicator::AnalyticsTrackConnectionFailed() const {
    Analytics::TrackEvent(Analytics::EVENT_ROOM_COMMUNICATOR_DISCONNECTED, DescribeFailure());
}

}  // namespace pipfort
