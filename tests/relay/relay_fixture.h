// A real server and any number of realtime clients in one process, on a clock that only the test moves.
#pragma once

#include <functional>
#include <list>

#include <gmock/gmock.h>

#include "engine/runtime/engine.h"
#include "platform/desktop/qt_web_sockets.h"
#include "platform/network_traffic.h"
#include "relay/client.h"
#include "relay/messages.h"
#include "relay/network_view.h"
#include "tests/support/local_server.h"

namespace pipfort::relay {

// A client that writes down what it hears. Its pool makes any template but "unknown", and reuses "mob".
struct Member : Listener {
    Member(platform::WebSockets& sockets, ConnectSettings settings);
    ~Member() override;

    bool Heard(const std::string& notice) const { return std::ranges::count(heard, notice) > 0; }
    // The active object whose data starts with that number.
    NetworkView* View(int number) const;

    void OnConnected() override;
    void OnDisconnected(DisconnectCause cause) override;
    void OnJoinedLobby() override;
    void OnJoinedRoom() override;
    void OnCreateRoomFailed(std::int16_t code, const std::string&) override;
    void OnJoinRoomFailed(std::int16_t code, const std::string&) override;
    void OnJoinRandomFailed(std::int16_t code, const std::string&) override;
    void OnLeftRoom() override;
    void OnPlayerEntered(const Player& player) override;
    void OnPlayerLeft(const Player& player) override;
    void OnMasterClientSwitched(const Player& master) override;
    void OnPlayerPropertiesChanged(const Player& player, const Properties& changes) override;
    void OnRoomPropertiesChanged(const Properties& changes) override;
    void OnEvent(std::uint8_t code, const Value& payload, const MessageInfo& info) override;

    ConnectSettings settings;
    Client client;
    std::vector<std::string> heard;
    std::vector<Ref<Object>> objects;
    Properties propertiesOnJoining;
};

// A peer that sends whatever the test gives it, and no keep-alive.
struct RawPeer {
    void Send(const wire::Message& message);

    template <typename T>
    const T* Received() const {
        for (const wire::Message& message : received) {
            if (const T* found = std::get_if<T>(&message)) return found;
        }
        return nullptr;
    }

    std::unique_ptr<platform::WebSocket> socket;
    std::vector<wire::Message> received;
    bool isClosed = false;
};

class RelayTest : public testing::Test {
protected:
    static inline const RoomOptions kMatchRoom{.maxPlayers = 2,
                                               .playerTtlMs = kUnlimitedTtl,
                                               .emptyRoomTtlMs = 110'000,
                                               .properties = {{"gm", 1}},
                                               .lobbyProperties = {"gm"}};

    RelayTest();

    ConnectSettings NewAccount();
    Member& NewMember(ConnectSettings settings);
    Member& Connected(ConnectSettings settings);
    Member& Connected() { return Connected(NewAccount()); }
    // Both in the room "match", the first as its creator, with nothing heard yet.
    std::pair<Member&, Member&> Pair(const RoomOptions& options = kMatchRoom);
    RawPeer& OpenRaw();
    RawPeer& RawMember(wire::EnterMode mode);

    // These run server and frames with the clock standing. They throw when their real-time deadline passes.
    void Await(const std::function<bool()>& condition);
    void Await(Member& member, const std::string& notice);
    // Until everything sent by anybody has been received and delivered.
    void Settle();
    void Pass(int seconds);

    const std::int64_t _sentBefore = platform::Traffic().messagesSent;
    const std::int64_t _receivedBefore = platform::Traffic().messagesReceived;
    SteppedClock _clock;
    // Far from the clients' clock, as on another machine.
    SteppedClock _serverClock;
    LocalServer _server{_serverClock};
    Engine _engine{{.clock = _clock}};
    platform::QtWebSockets _sockets;
    std::list<Member> _members;
    std::list<RawPeer> _rawPeers;
};

}  // namespace pipfort::relay
