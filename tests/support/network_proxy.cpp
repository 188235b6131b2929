/*
 * Relays loopback TCP between a device and the server, pairing each accepted socket with one of
 * its own. Each Pump call takes in at most one new device, learns the paths of connections,
 * collects arrived bytes into a queue per direction with a due time, and writes out what is due.
 * Stalls, refusals and unreachable channels are marks that Pump looks at, while Cut destroys
 * connections right away. Nothing moves between Pump calls, so the test has to keep calling it.
 */
#include "tests/support/network_proxy.h"

#include <algorithm>
#include <deque>

#include <QTcpServer>
#include <QTcpSocket>
#include <fmt/format.h>

#include "engine/base/clock.h"

namespace pipfort {

struct NetworkProxy::Direction {
    // A piece without bytes is the end of the stream.
    struct Piece {
        double due;
        QByteArray bytes;
    };

    QTcpSocket& from;
    QTcpSocket& to;
    std::deque<Piece> held{};
    // Set when the end is collected, which may be well before it is delivered.
    bool hasEnded = false;
    // What has been passed on, an end counting as one byte.
    std::int64_t passed = 0;
};

struct NetworkProxy::Connection {
    bool IsOn(Channel channel) const { return channel == kEvery || channel == path; }

    // Both sockets stay declared above the directions, whose references bind to them while the
    // members are built in order.
    std::unique_ptr<QTcpSocket> device;
    QTcpSocket server{};
    Direction up{*device, server};
    Direction down{server, *device};
    std::string path{};
    bool isStalled = false;
    bool isRefused = false;
};

NetworkProxy::NetworkProxy(const Clock& clock, int serverPort)
    : _clock(clock), _serverPort(serverPort), _listener(std::make_unique<QTcpServer>()) {
    // With no port given the system picks a free one, which Url then reports.
    if (!_listener->listen(QHostAddress::LocalHost)) throw std::runtime_error("the proxy cannot listen");
}

// Defined here because the header only declares Connection and QTcpServer, and unique_ptr needs
// the complete types to delete them.
NetworkProxy::~NetworkProxy() = default;

std::string NetworkProxy::Url() const {
    return fmt::format("http://127.0.0.1:{}", _listener->serverPort());
}

void NetworkProxy::SetDelay(double seconds, double jitter) {
    _delay = seconds;
    _jitter = jitter;
}

// Marks only the connections open now; later ones flow freely. Bytes are still collected meanwhile
// and keep their due times, so after Release whatever is overdue goes out in the next Pump.
void NetworkProxy::Stall(Channel channel) {
    for (const auto& connection : _connections) connection->isStalled |= connection->IsOn(channel);
}

void NetworkProxy::Release() {
    for (const auto& connection : _connections) connection->isStalled = false;
}

// For a named channel, Pump also drops the connections already open on it. kEvery is looked at
// only in Accept, so it leaves open ones alone.
void NetworkProxy::SetReachable(bool isReachable, Channel channel) {
    if (isReachable) {
        _unreachable.erase(std::string(channel));
    } else {
        _unreachable.emplace(channel);
    }
}

// Counts add up: Refuse(kRoom) and then Refuse(kRoom, 2) cut the next three.
void NetworkProxy::Refuse(Channel channel, int count) {
    _refusals[std::string(channel)] += count;
}

void NetworkProxy::Cut(Channel channel) {
    _connections.remove_if([channel](const auto& connection) { return connection->IsOn(channel); });
}

bool NetworkProxy::Pump() {
    bool hasMoved = Accept();
    for (const auto& connection : _connections) {
        // "GET /room HTTP/1.1" gives "/room". Peeking leaves the line in the socket for Collect to
        // pass on, and this has to come before Collect empties the socket.
        if (connection->path.empty() && connection->device->canReadLine()) {
            constexpr qint64 kRequestLineLength = 256;
            connection->path = connection->device->peek(kRequestLineLength).split(' ').value(1).toStdString();
            const auto refusal = _refusals.find(connection->path);
            if (refusal != _refusals.end() && refusal->second > 0) {
                --refusal->second;
                connection->isRefused = true;
            }
        }
        const std::int64_t passedDown = connection->down.passed;
        for (Direction* direction : {&connection->up, &connection->down}) {
            hasMoved |= Collect(*direction);
            if (!connection->isStalled) hasMoved |= Deliver(*direction);
        }
        _bytesToDevice += connection->down.passed - passedDown;
    }
    // Removal waits until after the loop, which is still using the connections.
    _connections.remove_if([this](const auto& each) {
        return (each->up.hasEnded && each->down.hasEnded) || each->isRefused ||
               (!each->path.empty() && _unreachable.contains(each->path));
    });
    return hasMoved;
}

bool NetworkProxy::IsHolding() const {
    return std::ranges::any_of(
        _connections, [](const auto& each) { return !each->up.held.empty() || !each->down.held.empty(); });
}

bool NetworkProxy::Accept() {
    // Null when nobody is waiting. On an early return the unique_ptr destroys the socket, which is
    // what cuts an unreachable device.
    std::unique_ptr<QTcpSocket> device(_listener->nextPendingConnection());
    if (!device) return false;
    if (_unreachable.contains(kEvery)) return true;
    Connection& connection = *_connections.emplace_back(new Connection{std::move(device)});
    // On loopback the kernel answers, whether or not the server is being pumped.
    connection.server.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(_serverPort));
    // Deliver discards what is due for a socket that is not connected, so the first bytes would be
    // lost without this wait.
    connection.server.waitForConnected();
    for (QTcpSocket* socket : {connection.device.get(), &connection.server})
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    return true;
}

bool NetworkProxy::Collect(Direction& direction) {
    const bool hasBytes = direction.from.bytesAvailable() > 0;
    // Remaining bytes count before the state does, so the last data of a closed socket is queued
    // ahead of its end.
    if (direction.hasEnded || (!hasBytes && direction.from.state() != QAbstractSocket::UnconnectedState))
        return false;
    // At 10 s with a delay of 0.2 and a jitter of 0.05, the piece is due between 10.15 and 10.25.
    const double due = _clock.Seconds() + _delay + std::uniform_real_distribution(-_jitter, _jitter)(_chance);
    direction.held.push_back({due, hasBytes ? direction.from.readAll() : QByteArray()});
    direction.hasEnded = !hasBytes;
    return true;
}

bool NetworkProxy::Deliver(Direction& direction) {
    const std::size_t before = direction.held.size();
    // Looks only at the front, which keeps the order: behind a piece due at 10.25, one due at
    // 10.16 also waits until 10.25.
    for (; !direction.held.empty() && direction.held.front().due <= _clock.Seconds();
         direction.held.pop_front()) {
        // The piece is still popped, but neither written nor counted.
        if (direction.to.state() != QAbstractSocket::ConnectedState) continue;
        const QByteArray& bytes = direction.held.front().bytes;
        direction.passed += std::max<qsizetype>(bytes.size(), 1);
        if (bytes.isEmpty()) {
            direction.to.disconnectFromHost();
        } else {
            direction.to.write(bytes);
            direction.to.flush();
        }
    }
    return direction.held.size() != before;
}

}  // namespace pipfort
