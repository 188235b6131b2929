// The messages of the game server and of a match's room server that services handle. Each is declared once,
// with its type text and the model that it is read into, and a service routes those it handles to handlers
// of their own:
//
//     _serverMessages.On(server_message::kMatchmakingStart, this, &MatchmakingService::OnMatchmakingStart);
//     _serverMessages.Route(data);  // in the listener of OnServerResponse
#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "api/record_mapper.h"
#include "battle/records/match_models.h"
#include "data/value.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "net/answer.h"
#include "services/match/invite_model.h"

namespace pipfort {

// The model of a message whose envelope says all.
struct NoModel {};

template <class Model = NoModel>
struct ServerMessage {
    std::string_view type;
};

// A message of a declared kind as it has arrived. Its envelope reads leniently, as every answer's does.
template <class Model = NoModel>
struct Incoming {
    std::string_view type;
    Record data;  // The whole message, for the log and for what the model leaves out.
    std::string errorCode;
    std::string actionID;
    // Nothing, and a line in the log, when a value does not fit its field.
    std::optional<Model> model;
};

// The handlers of one service for the messages of one server, by type.
class ServerMessageRoutes {
public:
    template <class Model, class Owner>
    void On(const ServerMessage<Model>& message, Owner* owner,
            void (Owner::*handler)(const Incoming<Model>&)) {
        _handlers.insert_or_assign(std::string(message.type), [message, owner, handler](const Record& data) {
            (owner->*handler)(Receive(message, data));
        });
    }

    // Hands the message to the handler of its type, if there is one.
    void Route(const Record& data) const {
        const auto handler = _handlers.find(data->SafeGetString("type"));
        if (handler != _handlers.end()) handler->second(data);
    }

private:
    template <class Model>
    static Incoming<Model> Receive(const ServerMessage<Model>& message, const Record& data) {
        Incoming<Model> incoming{message.type, data, ErrorCodeOf(data), data->SafeGetString("actionID"), {}};
        if constexpr (std::same_as<Model, NoModel>) {
            incoming.model.emplace();
        } else {
            incoming.model = record_mapper::Read<Model>(data);
            if (!incoming.model) Log::Error("A message cannot be read as {}", TypeName(typeid(Model)));
        }
        return incoming;
    }

    std::map<std::string, std::function<void(const Record&)>, std::less<>> _handlers;
};

// The game server's.
namespace server_message {

inline constexpr ServerMessage<> kUserLogin{"user.login"};
inline constexpr ServerMessage<MatchSettingsModel> kMatchmakingStart{"kit/matchmaking.start"};
inline constexpr ServerMessage<> kMatchmakingAdd{"kit/matchmaking.add"};
inline constexpr ServerMessage<> kMatchmakingRemove{"kit/matchmaking.remove"};
inline constexpr ServerMessage<InviteModel> kPrivateInvited{"private.invited"};
inline constexpr ServerMessage<InviteModel> kPrivateAccepted{"private.accepted"};
inline constexpr ServerMessage<InviteModel> kPrivateRefused{"private.refused"};
inline constexpr ServerMessage<GameFinishModel> kGameFinish{"game.finish"};
// The verdict on a purchase, whose token the message carries.
inline constexpr ServerMessage<> kGooglePaymentNotify{"kit/payment/google.notify"};
inline constexpr ServerMessage<> kApplePaymentNotify{"kit/payment/apple.notify"};

}  // namespace server_message

// A match's room server's.
namespace room_message {

inline constexpr ServerMessage<> kUserLogin{"user.login"};
inline constexpr ServerMessage<RoomDataModel> kRoomJoin{"kit/room.join"};
inline constexpr ServerMessage<> kRoomEvent{"kit/room.event"};
inline constexpr ServerMessage<RoomFinishModel> kGameFinish{"game.finish"};
inline constexpr ServerMessage<> kRoomDead{"kit/room.dead"};

}  // namespace room_message
}  // namespace pipfort
