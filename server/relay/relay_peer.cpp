/*
 * Runs one client connection from login to farewell. Each message resets the silence count, is
 * decoded and goes to Handle, which takes nothing but a login until the user id is set; later ones
 * are answered here or passed to the relay or the current room. A failed login, a bad message or a
 * long silence ends in Dismiss, which sends the cause and closes the socket.
 */
#include "server/relay/relay_peer.h"

#include "engine/base/numbers.h"
#include "relay/wire.h"
#include "server/auth/accounts.h"
#include "server/context.h"
#include "server/relay/relay.h"
#include "server/relay/relay_room.h"

namespace pipfort::server {
namespace {

namespace wire = relay::wire;
using relay::DisconnectCause;

// Silence is counted in checks rather than measured, so that a stall of the server itself drops nobody.
constexpr double kSilenceCheckSeconds = 3;
constexpr int kMaxSilentChecks = 6;

}  // namespace

RelayPeer::RelayPeer(Relay& relay, Context& context, Socket& socket)
    : _relay(relay), _context(context), _socket(socket) {
    WatchSilence();
}

RelayPeer::~RelayPeer() {
    _context.scheduler.Cancel(_silenceTimer);
}

void RelayPeer::Send(const wire::Message& message) {
    const relay::Bytes frame = wire::Encode(message);
    _socket.Send({reinterpret_cast<const char*>(frame.data()), frame.size()});
}

void RelayPeer::SetRoom(RelayRoom* room, relay::Seat seat) {
    _room = room;
    _seat = seat;
}

void RelayPeer::Dismiss(DisconnectCause cause) {
    _isDismissed = true;
    _context.scheduler.Cancel(_silenceTimer);
    // Keeps the seat for a return, if the room allows that. A later OnClosed finds no room, since
    // leaving has cleared the pointer.
    LeaveRoom(true);
    Send(wire::Goodbye{cause});
    _socket.Close();
}

void RelayPeer::OnMessage(std::string_view bytes) {
    if (_isDismissed) return;
    _silentChecks = 0;
    std::optional<wire::Message> message;
    if (bytes.size() <= wire::kMaxFrameBytes) {
        message = wire::Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    }
    if (!message) return Dismiss(DisconnectCause::ProtocolError);
    // Dismissal waits until Handle has returned, because leaving can destroy the very room whose
    // Receive gave the cause.
    if (const auto cause = Handle(*message)) Dismiss(*cause);
}

void RelayPeer::OnClosed() {
    LeaveRoom(true);
}

void RelayPeer::LogIn(const wire::Hello& hello) {
    // Should "07" parse as 7, to_string still gives "7" and the login fails.
    const auto userId = ParseInt(hello.userId);
    // One account has one spelling, or it could take two seats.
    if (!userId || std::to_string(*userId) != hello.userId ||
        !_context.accounts.CheckToken(*userId, hello.loginToken)) {
        return Dismiss(DisconnectCause::AuthenticationFailed);
    }
    if (!hello.region.empty() && hello.region != kRelayRegion) return Dismiss(DisconnectCause::UnknownRegion);
    _userId = hello.userId;
    _version = hello.version;
    Send(wire::Welcome{kRelayRegion, Now()});
}

std::optional<DisconnectCause> RelayPeer::Handle(wire::Message& message) {
    if (_userId.empty()) {
        const auto* hello = std::get_if<wire::Hello>(&message);
        if (!hello) return DisconnectCause::ProtocolError;
        LogIn(*hello);
        return std::nullopt;
    }
    // Pings and leaving are handled in or out of a room. Everything else from a seated peer goes
    // to its room, so it cannot enter a second one without leaving the first.
    if (const auto* ping = std::get_if<wire::Ping>(&message)) {
        Send(wire::Pong{ping->clientTime, Now()});
    } else if (const auto* leave = std::get_if<wire::LeaveRoom>(&message)) {
        LeaveRoom(leave->keepSeat);
        Send(wire::RoomLeft{});
    } else if (_room) {
        return _room->Receive(_seat, message);
    } else if (std::holds_alternative<wire::JoinLobby>(message)) {
        Send(wire::LobbyJoined{});
    } else if (const auto* request = std::get_if<wire::EnterRoom>(&message)) {
        _relay.Enter(*this, *request);
    } else {
        return DisconnectCause::ProtocolError;
    }
    return std::nullopt;
}

void RelayPeer::LeaveRoom(bool keepSeat) {
    if (_room) _room->Leave(_seat, keepSeat);
}

void RelayPeer::WatchSilence() {
    // The timer fires once and is armed anew after each check. The sixth check in a row without a
    // message ends the connection, so a peer goes after 15 to 18 seconds of silence, even before
    // its login.
    _silenceTimer = _context.scheduler.After(kSilenceCheckSeconds, [this] {
        if (++_silentChecks >= kMaxSilentChecks) return Dismiss(DisconnectCause::Timeout);
        WatchSilence();
    });
}

relay::ServerTime RelayPeer::Now() const {
    return relay::ToServerTime(_context.scheduler.Now());
}

}  // namespace pipfort::server
