// One client's connection to the relay: its login, its keep-alive, and the way from its socket to its room.
#pragma once

#include <optional>
#include <string>

#include "relay/messages.h"
#include "server/core/scheduler.h"
#include "server/core/socket.h"

namespace pipfort::server {

struct Context;
class Relay;
class RelayRoom;

class RelayPeer final : public SocketHandler {
public:
    RelayPeer(Relay& relay, Context& context, Socket& socket);
    ~RelayPeer() override;

    const std::string& UserId() const { return _userId; }
    const std::string& Version() const { return _version; }

    void Send(const relay::wire::Message& message);

    // For the room, which alone decides who sits in it. Null unseats the peer.
    void SetRoom(RelayRoom* room, relay::Seat seat);

    // Says why and closes. To its room the peer has dropped at once.
    void Dismiss(relay::DisconnectCause cause);

private:
    void OnMessage(std::string_view bytes) override;
    void OnClosed() override;

    void LogIn(const relay::wire::Hello& hello);
    // Why the peer must go, if it must.
    std::optional<relay::DisconnectCause> Handle(relay::wire::Message& message);
    void LeaveRoom(bool keepSeat);
    void WatchSilence();
    relay::ServerTime Now() const;

    Relay& _relay;
    Context& _context;
    Socket& _socket;
    std::string _userId;  // Empty until the login.
    std::string _version;
    RelayRoom* _room = nullptr;
    relay::Seat _seat = relay::kNoSeat;
    bool _isDismissed = false;
    int _silentChecks = 0;
    Scheduler::TimerId _silenceTimer = 0;
};

}  // namespace pipfort::server
