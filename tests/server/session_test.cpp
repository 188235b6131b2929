/*
 * Checks how connections gain, keep and lose a session, and how the server treats input it cannot
 * use. Most tests act as several clients of one player or of two, and a closing ping shows whether
 * a session survived what came before. Client and server exchange messages through an event loop,
 * so effects that no answer announces, such as a closed socket, are awaited with PumpUntil. The
 * last tests leave the protocol aside, one adding its own handler and one writing to a bare
 * socket.
 */
#include <QTcpSocket>

#include "tests/server/server_fixture.h"

namespace pipfort::server {
namespace {

using SessionTest = ServerFixture;

TEST_F(SessionTest, OneTokenServesEveryEndpointAndOutlivesARefreshAndARestart) {
    const auto room = LogIn(kRoomPath, _me);
    const auto service = LogIn(kServicePath, _me);
    // Logs in with the password while the old token is in use; the token from the fixture has to
    // go on working afterwards.
    ExpectOk(Connect(kAuthPath)->Ask(
        "auth/user.login", MakeRecord({{"provider", "__"}, {"login", _me.login}, {"auth", _me.password}})));
    // Logging out on the room connection ends that session alone, as the ping on the game
    // connection shows.
    ExpectOk(room->Ask("kit/user.logout"));
    ExpectOk(_game->Ask("kit/user.ping"));

    _server.Restart();
    // The same token is accepted after the restart, so it cannot live in the server's memory
    // alone.
    const Record login = ExpectOk(Connect(kGamePath)->LogIn(_me.id, _me.token));
    EXPECT_EQ(IntOf(login, "id"), _me.id);
    EXPECT_EQ(login->SafeGetString("name"), "User1");
    EXPECT_NE(login->SafeGetString("_connectionID"), "");
}

TEST_F(SessionTest, AWrongMissingOrExpiredTokenGetsNothingAndLeavesTheSocketOpen) {
    // A second account, because the main player is already online on _game and would meet
    // "userOnline" instead.
    const LocalServer::Account other = _server.CreateAccount();
    for (const char* path : {kGamePath, kRoomPath, kServicePath}) {
        SCOPED_TRACE(path);
        const auto client = Connect(path);
        EXPECT_EQ(CodeOf(client->LogIn(other.id, "guess")), "wrongToken");
        // A valid token, but another player's: it must match the id it is sent with.
        EXPECT_EQ(CodeOf(client->LogIn(other.id, _me.token)), "wrongToken");
        EXPECT_EQ(CodeOf(client->Ask("user.login", MakeRecord({{"id", other.id}}))), "paramsWrong");
        EXPECT_EQ(CodeOf(client->Ask("kit/user.ping")), "notLoggedIn");
        ExpectOk(client->LogIn(other.id, other.token));
        ExpectOk(client->Ask("kit/user.logout"));
        EXPECT_EQ(CodeOf(client->Ask("kit/user.ping")), "notLoggedIn");
    }
    // The token worked in the loop above, so its age is the reason for this refusal.
    _server.Advance(2 * variables::kDay);
    EXPECT_EQ(CodeOf(Connect(kGamePath)->LogIn(other.id, other.token)), "wrongToken");
}

TEST_F(SessionTest, NothingIsServedWithoutTheClientKey) {
    for (const char* path : {kAuthPath, kGamePath, kServicePath}) {
        // The id and token sent below are valid; the key alone is wrong, and the refusal also
        // covers registering, which needs no token.
        WireClient stranger(_server.SocketUrl(path), "client-someoneElse1");
        EXPECT_EQ(CodeOf(stranger.LogIn(_me.id, _me.token)), "wrongClientKey") << path;
        EXPECT_EQ(CodeOf(stranger.Ask("auth/user.register")), "wrongClientKey") << path;
    }
}

TEST_F(SessionTest, ASecondLoginTakesOverOnlyAfterShowingATokenAndAskingForALogout) {
    const auto second = Connect(kGamePath);
    EXPECT_EQ(CodeOf(second->LogIn(_me.id, "guess")), "wrongToken");
    // This connection has shown no valid token, so its logout must not touch the first session;
    // the ping proves it.
    ExpectOk(second->Ask("kit/user.logout"));
    ExpectOk(_game->Ask("kit/user.ping"));

    // The right token does not push the first session out by itself. It does give weight to the
    // logout that follows, after which the login succeeds and the first connection gets closed.
    EXPECT_EQ(CodeOf(second->LogIn(_me.id, _me.token)), "userOnline");
    ExpectOk(second->Ask("kit/user.logout"));
    ExpectOk(second->LogIn(_me.id, _me.token));
    EXPECT_TRUE(_server.PumpUntil([&] { return !_game->IsOpen(); }));
    ExpectOk(second->Act("user.info"));
}

TEST_F(SessionTest, UnknownAndMalformedRequestsAreAnsweredAndTheSessionGoesOn) {
    EXPECT_EQ(CodeOf(_game->Ask("kit/badge.get")), "unknownRequest");
    ExpectRefused("debug.giveStuff", nullptr, "unknownRequest");
    // The deck number exists, but it comes as text, and no conversion is made.
    ExpectRefused("deck.set", MakeRecord({{"deckID", "1"}}), "paramsWrong");

    const auto service = LogIn(kServicePath, _me);
    for (const std::string& text : {std::string("n"), std::string("oy1:ar0g"), std::string(100'000, 'a')}) {
        for (WireClient* client : {_game.get(), service.get()}) {
            client->SendText(text);
            // The text could not be read, so the reply cannot carry the type of a request and
            // comes as "error".
            EXPECT_EQ(CodeOf(client->Await("error")), "malformedRequest");
        }
    }
    ExpectOk(_game->Ask("kit/user.ping"));
}

TEST_F(SessionTest, PushesFollowTheAnswerAndARefusalDropsThemWithTheChanges) {
    Context& context = _server.Context();
    context.game.On("probe", [&](Request& request) {
        // Pushed and seeded before the request can be refused, so that there is something to take
        // back when it is.
        request.From().Push("news");
        Seed([](Player& player) { ++player.softMoney; });
        Require(request.Flag("succeed"), "refused");
    });
    const int coins = Me().softMoney;

    // Neither call waits for its answer. The ping does, and by the time it is answered the
    // messages before it are in the inbox.
    _game->Send("probe", MakeRecord({{"succeed", false}}));
    _game->Send("probe", MakeRecord({{"succeed", true}}));
    ExpectOk(_game->Ask("kit/user.ping"));

    std::vector<std::string> received;
    for (const Record& message : _game->Inbox())
        received.push_back(message->SafeGetString("type") + " " + CodeOf(message));
    // The refused probe leaves no "news", and for the accepted one the push comes after the answer
    // although it was made first. Only one of the two added coins remains.
    EXPECT_THAT(received, testing::ElementsAre("probe refused", "probe ok", "news ok"));
    EXPECT_EQ(Me().softMoney, coins + 1);
}

TEST_F(SessionTest, TrafficCountsEveryMessageAndSocket) {
    ExpectOk(_game->Ask("kit/user.ping"));
    // Closes the client's end; the server learns of it later, so the counts are read once the
    // player is no longer online.
    _game.reset();
    ASSERT_TRUE(_server.PumpUntil([&] { return !_server.Context().game.IsOnline(_me.id); }));
    // Two messages each way: the login and the ping with their answers. The one socket is closed,
    // so its messages also appear in full in the counts for closed sockets.
    EXPECT_EQ(
        _server.Get().WebSocketTraffic(),
        (Traffic{
            .opened = 1, .closed = 1, .received = 2, .sent = 2, .receivedOnClosed = 2, .sentOnClosed = 2}));
}

// Such a client is gone before the server has looked at its new socket, which must still close and end its
// session.
TEST_F(SessionTest, ASocketThatClosesAlongWithItsUpgradeIsClosedOnTheServer) {
    // The handshake is written by hand so that a frame can travel in the same write, right behind
    // it.
    const std::string upgrade = fmt::format(
        "GET {} HTTP/1.1\r\nHost: {}\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n",
        kGamePath, _server.Options().listenAddress);
    // Masked with zeros: a close, and an opcode that does not exist.
    for (const std::string_view frame :
         {std::string_view("\x88\x80\0\0\0\0", 6), std::string_view("\x8f\x80\0\0\0\0", 6)}) {
        // The counters run on from one frame to the next and already include the fixture's
        // connection, so they are compared with a fresh reading.
        const Traffic before = _server.Get().WebSocketTraffic();
        QTcpSocket socket;
        socket.connectToHost(QString::fromStdString(_server.Options().listenAddress),
                             static_cast<quint16>(_server.Options().port));
        ASSERT_TRUE(socket.waitForConnected());
        // The frames contain zero bytes and were given explicit lengths, so the copy into a string
        // keeps them whole.
        socket.write(QByteArray::fromStdString(upgrade + std::string(frame)));
        // The first bytes back mean that the server has answered the handshake; the abort then
        // drops the connection without a WebSocket farewell.
        ASSERT_TRUE(_server.PumpUntil([&] { return socket.bytesAvailable() > 0; }));
        socket.abort();
        EXPECT_TRUE(_server.PumpUntil([&] {
            const Traffic now = _server.Get().WebSocketTraffic();
            return now.opened == before.opened + 1 && now.closed == before.closed + 1;
        })) << testing::PrintToString(frame);
    }
}

}  // namespace
}  // namespace pipfort::server
