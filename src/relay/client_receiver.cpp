// What the client does with each message from the relay.

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/scene_manager.h"
#include "relay/client.h"
#include "relay/link.h"
#include "relay/network_view.h"

namespace pipfort::relay {

// A listener may leave the room or disconnect inside any notice. So notices are given copies, and the state
// is looked at again after each.
class Client::Receiver {
public:
    explicit Receiver(Client& client) : _client(client) {}

    void Receive(wire::Message& message) {
        std::visit(
            [&](auto& content) {
                if constexpr (requires { On(content); }) {
                    On(content);
                } else if constexpr (requires(Room & room) { On(room, content); }) {
                    // What was on its way when the room was left is of no concern any more.
                    if (_client._room) On(*_client._room, content);
                }
            },
            message);
    }

private:
    template <typename... Params, typename... Args>
    void Notify(void (Listener::*notice)(Params...), const Args&... arguments) {
        _client.AnnounceStateChanges();
        _client.Notify([&](Listener& listener) { (listener.*notice)(arguments...); });
    }

    // Moves on from the state that a request led to, unless a later request has done so already.
    bool Advance(ClientState from, ClientState to) {
        if (_client._state != from) return false;
        _client.SetState(to);
        return true;
    }

    // --- The connection

    void On(wire::Welcome& welcome) {
        _client._cloudRegion = welcome.region;
        _client._bestRegionSummary = fmt::format("{};{}", welcome.region, _client._link->RoundTripMs());
        if (Advance(ClientState::Connecting, ClientState::Connected)) Notify(&Listener::OnConnected);
    }

    void On(wire::Goodbye& goodbye) {
        _client.ForceDisconnected();
        Notify(&Listener::OnDisconnected, goodbye.cause);
    }

    void On(wire::LobbyJoined&) {
        _client._hasJoinedLobby = true;
        Advance(ClientState::JoiningLobby, ClientState::InLobby);
        Notify(&Listener::OnJoinedLobby);
    }

    // --- Entering and leaving

    void On(wire::RoomEntered& entered) {
        if (!entered.room.FindPlayer(entered.seat) || !Advance(ClientState::Joining, ClientState::InRoom)) {
            return _client._link->Close(DisconnectCause::ProtocolError);
        }
        _client._room = std::move(entered.room);
        _client._seat = entered.seat;
        _client._lastSerial = entered.lastSerial;
        if (entered.isCreated) Notify(&Listener::OnCreatedRoom);
        if (_client._room) Notify(&Listener::OnJoinedRoom);

        if (!_client._room || _client._room->scene.empty() || _client._isLoadingScene) return;
        if (_client.IsMasterClient()) {
            // The room's objects are next in the queue, and must wait for the master's own load.
            _client._isPaused = true;
        } else {
            Follow(std::string(_client._room->scene));
        }
    }

    void On(wire::RoomRefused& refused) {
        Advance(ClientState::Joining,
                _client._hasJoinedLobby ? ClientState::InLobby : ClientState::Connected);
        auto notice = &Listener::OnJoinRoomFailed;
        if (refused.mode == wire::EnterMode::Create) notice = &Listener::OnCreateRoomFailed;
        if (refused.mode == wire::EnterMode::JoinRandom) notice = &Listener::OnJoinRandomFailed;
        Notify(notice, refused.code, std::string(join_error::Describe(refused.code)));
    }

    void On(wire::RoomLeft&) {
        Advance(ClientState::Leaving, ClientState::Connected);
        Notify(&Listener::OnLeftRoom);
        if (_client._state == ClientState::Connected) Notify(&Listener::OnConnected);
    }

    // --- The members

    void On(Room& room, wire::PlayerEntered& entered) {
        if (Player* known = room.FindPlayer(entered.player.seat)) {
            *known = entered.player;
        } else {
            room.players.push_back(entered.player);
        }
        Notify(&Listener::OnPlayerEntered, entered.player);
    }

    void On(Room& room, wire::PlayerLeft& left) {
        Player* listed = room.FindPlayer(left.seat);
        if (!listed || left.seat == _client._seat) return;
        listed->isInactive = left.keepsSeat;
        const Player player = *listed;
        if (!left.keepsSeat)
            std::erase_if(room.players, [&](const Player& other) { return other.seat == left.seat; });
        Notify(&Listener::OnPlayerLeft, player);
    }

    void On(Room& room, wire::MasterChanged& changed) {
        const Player* master = room.FindPlayer(changed.master);
        if (!master) return;
        room.master = changed.master;
        Notify(&Listener::OnMasterClientSwitched, Player(*master));
    }

    void On(Room& room, wire::SetPlayerProperties& update) {
        Player* player = room.FindPlayer(update.sender);
        if (!player) return;
        Merge(player->properties, update.changes);
        Notify(&Listener::OnPlayerPropertiesChanged, Player(*player), update.changes);
    }

    void On(Room& room, wire::SetRoomProperties& update) {
        Merge(room.properties, update.changes);
        Notify(&Listener::OnRoomPropertiesChanged, update.changes);
    }

    void On(Room&, wire::Event& event) {
        Notify(&Listener::OnEvent, event.code, event.payload, MessageInfo{event.sender, event.sentTime});
    }

    // --- Scenes and objects

    void On(Room&, wire::LoadScene& load) { Follow(load.scene); }

    void Follow(const std::string& scene) {
        if (!SceneManager::HasScene(scene))
            return Log::Error("[Relay] The master has loaded an unknown scene");
        _client.BeginSceneLoad(scene);
    }

    void On(Room& room, wire::Spawn& spawn) {
        // A client that has moved on to another scene while still a member has no place for the object.
        if (!room.scene.empty() && room.scene != SceneManager::ActiveScene().name) return;
        NetworkView* view = _client.TakeFromPool(spawn.templateName, spawn.id.creator == _client._seat);
        if (!view) return;
        _client.Attach(*view, {spawn.id, spawn.isRoomObject, spawn.sentTime, std::move(spawn.data)});
    }

    void On(Room&, wire::Despawn& despawn) {
        if (NetworkView* view = _client.FindView(despawn.id)) _client.Remove(*view);
        _client._views.erase(despawn.id);
    }

    void On(Room&, wire::Call& call) {
        NetworkView* view = _client.FindView(call.id);
        if (view) view->Run(call.name, call.part, call.arguments, {call.sender, call.sentTime});
    }

    Client& _client;
};

void Client::Dispatch() {
    AnnounceStateChanges();
    // Bounded, since offline a listener's request puts its answer straight into the queue.
    for (std::size_t count = _link->Waiting(); count > 0 && !_isPaused && !_isLoadingScene; --count) {
        std::optional<wire::Message> message = _link->Take();
        if (!message) break;
        RunGuarded("a realtime message", [&] { Receiver(*this).Receive(*message); });
    }
}

}  // namespace pipfort::relay
