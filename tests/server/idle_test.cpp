// Connections that keep quiet: the server sends away those that have nothing to say, and never a client that
// only listens.
#include <QTcpSocket>
#include <fmt/format.h>

#include "tests/server/server_fixture.h"

namespace pipfort::server {
namespace {

// Drives the server's clock forward without waiting in real time and checks which quiet
// connections it closes. Raw TCP sockets stand for peers that stop short of a WebSocket or fall
// silent after the handshake, while WireClient connections behave like real listeners. Each test
// opens its sockets, lets Pass move the clock and then looks at the socket state or at the
// server's count of closed connections. The clock and the sockets move separately, so every
// advance is followed by a pump that delivers what the server decided.
constexpr double kQuietStepSeconds = 5;

class IdleTest : public ServerFixture {
protected:
    std::unique_ptr<QTcpSocket> RawSocket(const std::string& bytes) {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QString::fromStdString(_server.Options().listenAddress),
                              static_cast<quint16>(_server.Options().port));
        // EXPECT rather than ASSERT, because ASSERT may only be used in a function that returns
        // void.
        EXPECT_TRUE(socket->waitForConnected());
        socket->write(QByteArray::fromStdString(bytes));
        return socket;
    }

    std::string Upgrade(const char* path) {
        return fmt::format(
            "GET {} HTTP/1.1\r\nHost: {}\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n",
            path, _server.Options().listenAddress);
    }

    // In short steps, with Qt's events between them, as a running server would have them.
    void Pass(double seconds, const std::function<void()>& eachStep = {}) {
        // The time is rounded up to whole steps: Pass(12) runs at 0, 5 and 10 and so advances 15
        // seconds.
        for (double passed = 0; passed < seconds; passed += kQuietStepSeconds) {
            _server.Advance(kQuietStepSeconds);
            _server.Pump();
            if (eachStep) eachStep();
        }
    }

    bool AwaitClosed(QTcpSocket& socket) {
        return _server.PumpUntil([&] { return socket.state() == QAbstractSocket::UnconnectedState; });
    }
};

TEST_F(IdleTest, ASocketThatIsNoWebSocketIsClosedWithinHalfAMinute) {
    const std::string websocketHead = fmt::format("GET {} HTTP/1.1\r\nHost: x\r\n", kGamePath);
    const struct {
        const char* what;
        std::string bytes;
        bool trickles = false;
    } kCases[] = {
        {"nothing", ""},
        {"half a request line", "GET /ga"},
        {"a websocket head without its end", websocketHead},
        {"a websocket head that trickles", websocketHead, true},
        {"an HTTP head without its end", "GET /config.json HTTP/1.1\r\nHost: x\r\n"},
        {"an answered request, kept alive", "GET /config.json HTTP/1.1\r\nHost: x\r\n\r\n"},
    };
    for (const auto& test : kCases) {
        const std::unique_ptr<QTcpSocket> socket = RawSocket(test.bytes);
        // Seven steps of five seconds. The trickling case sends one more byte at each, so bytes
        // that keep coming must not buy the unfinished head more time.
        Pass(35, [&] {
            if (test.trickles) socket->write("X");
        });
        EXPECT_TRUE(AwaitClosed(*socket)) << test.what;
    }
}

TEST_F(IdleTest, AWebSocketThatAnswersNoPingIsClosedAfterAFewMinutes) {
    // Taken before the socket opens, since the test counts the difference and not the total.
    const Traffic before = _server.Get().WebSocketTraffic();
    const std::unique_ptr<QTcpSocket> socket = RawSocket(Upgrade(kGamePath));
    // From here on nothing speaks WebSocket on this end: the raw socket takes in the server's
    // pings but sends no pong.
    ASSERT_TRUE(_server.PumpUntil([&] { return socket->readAll().startsWith("HTTP/1.1 101"); }));

    Pass(120);
    EXPECT_EQ(socket->state(), QAbstractSocket::ConnectedState);
    // Two minutes of silence must still be tolerated; the next two bring the close.
    EXPECT_EQ(_server.Get().WebSocketTraffic().closed, before.closed);

    Pass(120);
    EXPECT_TRUE(AwaitClosed(*socket));
    EXPECT_TRUE(
        _server.PumpUntil([&] { return _server.Get().WebSocketTraffic().closed == before.closed + 1; }));
}

// Neither sends a thing: the game client's heartbeat is left out, and the chat's own pings never reach the
// server's code. Their sockets answer the server's pings.
TEST_F(IdleTest, ClientsThatOnlyListenStayLoggedIn) {
    const LocalServer::Account other = _server.CreateAccount();
    const std::unique_ptr<WireClient> reader = LogIn(kServicePath, _me);
    const std::unique_ptr<WireClient> writer = LogIn(kServicePath, other);
    for (WireClient* client : {reader.get(), writer.get()})
        ExpectOk(client->Ask("chat.join", MakeRecord({{"channelID", 1}})));

    int lines = 0;
    Pass(15 * 60, [&] {
        if (++lines % 6 == 0) writer->Send("chat.say", MakeRecord({{"line", fmt::format("line {}", lines)}}));
    });
    EXPECT_TRUE(_game->IsOpen());
    EXPECT_TRUE(reader->IsOpen());
    EXPECT_TRUE(_server.Context().game.IsOnline(_me.id));
    EXPECT_EQ(reader->Await("chat.msg")->SafeGetString("line"), "line 6");
    ExpectOk(_game->Ask("kit/user.ping"));
    ExpectOk(reader->Ask("chat.last"));
}

}  // namespace
}  // namespace pipfort::server
