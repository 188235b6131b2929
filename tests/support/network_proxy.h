// The way from one device to the server, as bad as a test wants it. It passes TCP on unchanged, and the
// server builds the addresses it hands out from the one it was asked under, so all of a game's traffic stays
// on it.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <string_view>

class QTcpServer;

namespace pipfort {

class Clock;

class NetworkProxy {
public:
    // Which connections something applies to: the path that they were opened with.
    using Channel = std::string_view;
    static constexpr Channel kMain = "/game";
    static constexpr Channel kRoom = "/room";
    static constexpr Channel kRelay = "/relay";
    static constexpr Channel kEvery = "";

    // Delays pass on the clock.
    NetworkProxy(const Clock& clock, int serverPort);
    ~NetworkProxy();

    std::string Url() const;

    // Each way, for every piece anew; the order is kept.
    void SetDelay(double seconds, double jitter);
    // The open connections pass nothing on, not even their end, until Release.
    void Stall(Channel channel);
    void Release();
    // Both ends learn of it at once, and what was on its way is lost.
    void Cut(Channel channel);
    // While false, every new connection on the channel is cut as soon as it is made, or as soon as its path
    // is known. Each channel is reachable or not on its own, and kEvery stands for all at once.
    void SetReachable(bool isReachable, Channel channel = kEvery);
    // The next `count` connections on the channel are cut as soon as their path is known.
    void Refuse(Channel channel, int count = 1);

    // Passes on what is due of all that Qt's events have brought. False when nothing moved.
    bool Pump();
    // Whether a delay or a stall is keeping anything back.
    bool IsHolding() const;
    // All that it has passed on toward the device so far, ends of streams included.
    std::int64_t BytesToDevice() const { return _bytesToDevice; }

private:
    struct Connection;
    struct Direction;

    bool Accept();
    bool Collect(Direction& direction);
    bool Deliver(Direction& direction);

    const Clock& _clock;
    int _serverPort;
    std::unique_ptr<QTcpServer> _listener;
    std::list<std::unique_ptr<Connection>> _connections;
    double _delay = 0;
    double _jitter = 0;
    std::set<std::string, std::less<>> _unreachable;
    std::map<std::string, int, std::less<>> _refusals;
    std::minstd_rand _chance;
    std::int64_t _bytesToDevice = 0;
};

}  // namespace pipfort
