#include "relay/link.h"

#include "engine/runtime/time.h"
#include "platform/web_socket.h"
#include "relay/wire.h"

namespace pipfort::relay {
namespace {

// Silence is counted in pings rather than measured, so that a long frame or a stay in the background does
// not look like a dead relay.
constexpr double kPingSeconds = 2;
constexpr int kMaxUnansweredPings = 5;

// The game reconnects on every disconnect notice; a refused connect must not make that a busy loop.
constexpr double kShortestFailedConnectSeconds = 1;

// A slower answer has waited somewhere on one of its ways, and would put the clock off by half of that.
constexpr int kMaxUsableRoundTripMs = 1000;

std::int32_t LocalTime() {
    return ToServerTime(Time::Real());
}

}  // namespace

Link::Link(platform::WebSockets& sockets) : _sockets(sockets) {}

Link::~Link() = default;

void Link::Open(const std::string& url, wire::Hello hello) {
    Reset();
    _startedAt = Time::Real();
    _nextPingAt = _startedAt + kPingSeconds;
    _unsent.push_back(wire::Encode(std::move(hello)));
    _socket = _sockets.Open(
        url,
        {.opened = [this] { OnOpened(); },
         .closed =
             [this] { End(_isWelcomed ? DisconnectCause::ConnectionLost : DisconnectCause::ConnectFailed); },
         .message = [this](std::span<const std::uint8_t> frame) { OnFrame(frame); }});
}

void Link::OpenOffline(std::string userId) {
    Reset();
    _offlineUserId = std::move(userId);
}

void Link::Reset() {
    _socket.reset();
    _offlineUserId.reset();
    _unsent.clear();
    _inbox.clear();
    _quietUntil = 0;
    _isWelcomed = false;
    _unansweredPings = 0;
}

void Link::Close(DisconnectCause cause) {
    Reset();
    _inbox.emplace_back(wire::Goodbye{cause});
}

void Link::Send(const wire::Message& message) {
    if (_offlineUserId) return AnswerOffline(message);
    if (!_socket) return;
    if (_socket->IsOpen()) {
        _socket->SendBinary(wire::Encode(message));
    } else {
        _unsent.push_back(wire::Encode(message));
    }
}

void Link::KeepAlive() {
    if (!_socket || Time::Real() < _nextPingAt) return;
    if (_unansweredPings++ == kMaxUnansweredPings) return End(DisconnectCause::Timeout);
    _nextPingAt = Time::Real() + kPingSeconds;
    if (_isWelcomed) Send(wire::Ping{LocalTime()});
}

std::optional<wire::Message> Link::Take() {
    if (_inbox.empty() || Time::Real() < _quietUntil) return std::nullopt;
    std::optional<wire::Message> message = std::move(_inbox.front());
    _inbox.pop_front();
    return message;
}

ServerTime Link::Now() const {
    return static_cast<ServerTime>(std::int64_t{LocalTime()} + _clockOffsetMs);
}

void Link::OnOpened() {
    _helloSentAt = LocalTime();
    for (const Bytes& frame : std::exchange(_unsent, {})) _socket->SendBinary(frame);
}

void Link::OnFrame(std::span<const std::uint8_t> frame) {
    _unansweredPings = 0;
    std::optional<wire::Message> message = wire::Decode(frame);
    if (!message) return End(DisconnectCause::ProtocolError);
    if (const auto* goodbye = std::get_if<wire::Goodbye>(&*message)) return End(goodbye->cause);
    if (const auto* pong = std::get_if<wire::Pong>(&*message))
        return SyncClock(pong->clientTime, pong->serverTime);
    if (const auto* welcome = std::get_if<wire::Welcome>(&*message)) {
        SyncClock(_helloSentAt, welcome->serverTime);
        _isWelcomed = true;
        // A slow welcome has set the clock badly, and the game is about to read it.
        if (_roundTripMs > kMaxUsableRoundTripMs) Send(wire::Ping{LocalTime()});
    }
    _inbox.push_back(std::move(*message));
}

// Unlike Close, this keeps what arrived before the end.
void Link::End(DisconnectCause cause) {
    if (!_isWelcomed) _quietUntil = _startedAt + kShortestFailedConnectSeconds;
    _inbox.emplace_back(wire::Goodbye{cause});
    _socket.reset();
}

void Link::SyncClock(std::int32_t askedAt, ServerTime answer) {
    const std::int32_t now = LocalTime();
    const std::int32_t roundTrip = MillisecondsBetween(askedAt, now);
    if (_isWelcomed && (roundTrip < 0 || roundTrip > kMaxUsableRoundTripMs)) return;
    _roundTripMs = roundTrip;
    _clockOffsetMs = MillisecondsBetween(static_cast<ServerTime>(std::int64_t{now} - roundTrip / 2), answer);
}

void Link::AnswerOffline(const wire::Message& request) {
    using wire::EnterMode;
    constexpr Seat kOnlySeat = 1;

    if (std::holds_alternative<wire::JoinLobby>(request)) _inbox.emplace_back(wire::LobbyJoined{});
    if (std::holds_alternative<wire::LeaveRoom>(request)) _inbox.emplace_back(wire::RoomLeft{});
    const auto* enter = std::get_if<wire::EnterRoom>(&request);
    if (!enter) return;
    if (enter->mode != EnterMode::Create && enter->mode != EnterMode::JoinOrCreate) {
        _inbox.emplace_back(wire::RoomRefused{enter->mode, join_error::kNoSuchRoom});
        return;
    }
    Room room{.name = enter->name,
              .maxPlayers = 1,
              .master = kOnlySeat,
              .players = {{.seat = kOnlySeat, .userId = *_offlineUserId}},
              .properties = enter->options.properties};
    _inbox.emplace_back(wire::RoomEntered{.room = std::move(room), .seat = kOnlySeat, .isCreated = true});
}

}  // namespace pipfort::relay
