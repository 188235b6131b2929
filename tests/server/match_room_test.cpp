#include <QWebSocket>

#include "relay/wire.h"
#include "tests/server/match_fixture.h"

namespace pipfort::server {
namespace {

namespace wire = relay::wire;

constexpr const char* kFinish = "game.finish";

int Total(const Record& result, std::string_view key) {
    int total = 0;
    for (const Record& line : RecordsOf(result, "rewards")) total += IntOf(line, key);
    return total;
}

class MatchRoom : public MatchFixture {
protected:
    // Asks the relay for a room and drops the connection again. Gives the code of the refusal, or 0.
    int EnterRealtime(const LocalServer::Account& account, wire::EnterMode mode, int roomId) {
        QWebSocket socket;
        std::optional<int> code;
        const auto send = [&](const wire::Message& message) {
            const relay::Bytes frame = wire::Encode(message);
            socket.sendBinaryMessage({reinterpret_cast<const char*>(frame.data()), std::ssize(frame)});
        };
        QObject::connect(&socket, &QWebSocket::connected, [&] {
            send(wire::Hello{std::to_string(account.id), account.token});
            send(wire::EnterRoom{mode,
                                 std::to_string(roomId),
                                 {.playerTtlMs = relay::kUnlimitedTtl, .emptyRoomTtlMs = 110'000}});
        });
        QObject::connect(&socket, &QWebSocket::binaryMessageReceived, [&](const QByteArray& frame) {
            const wire::Message message = wire::Decode(relay::Bytes(frame.begin(), frame.end())).value();
            if (const auto* refused = std::get_if<wire::RoomRefused>(&message)) code = refused->code;
            if (std::holds_alternative<wire::RoomEntered>(message)) code = 0;
        });
        socket.open(QString::fromStdString(_server.SocketUrl(wire::kPath)));
        _server.PumpUntil([&] { return code.has_value(); });
        return code.value();
    }
};

TEST_F(MatchRoom, AStrangerCanEnterNeitherRoomEvenByComingFirst) {
    using wire::EnterMode;
    const LocalServer::Account stranger = _server.CreateAccount();
    ASSERT_EQ(EnterRealtime(stranger, EnterMode::Create, 1), 0);
    Play(true);
    ASSERT_EQ(_roomId, 1);

    const auto room = LogIn(kRoomPath, stranger);
    EXPECT_EQ(CodeOf(Join(*room, _roomId)), "roomNotFound");
    EXPECT_EQ(CodeOf(Event(*room, "game.leave")), "notInRoom");
    EXPECT_EQ(EnterRealtime(stranger, EnterMode::Create, _roomId), relay::join_error::kNotAdmitted);
    EXPECT_EQ(EnterRealtime(_me, EnterMode::Create, _roomId), 0);
    EXPECT_EQ(EnterRealtime(stranger, EnterMode::Join, _roomId), relay::join_error::kNotAdmitted);
    EXPECT_EQ(EnterRealtime(stranger, EnterMode::JoinRandom, 0), relay::join_error::kNoMatchingRoom);
    EXPECT_EQ(EnterRealtime(_other, EnterMode::Join, _roomId), 0);

    ExpectOk(Event(*_room, "game.leave"));
    EXPECT_NE(EnterRealtime(_other, EnterMode::Rejoin, _roomId), 0);
}

TEST_F(MatchRoom, APvpResultIsCreditedOnceAndAsAnnounced) {
    Seed([](Player& player) { player.winStreak = 2; });
    _server.SeedPlayer(_other.id, [](Player& player) { player.rating = 4; });
    const Player before = Me();
    Play(true, true);
    EXPECT_EQ(IntOf(Leak(*_room, _me.id), "val"), 2);
    EXPECT_EQ(IntOf(Leak(*_room, _other.id, true), "val"), 1);
    EXPECT_EQ(IntOf(Leak(*_room, _other.id, true), "val"), 0);

    ExpectOk(_room->Await(kFinish));
    ExpectOk(_otherRoom->Await(kFinish));
    const Record won = ExpectOk(_game->Await(kFinish));
    const Record lost = ExpectOk(_otherGame->Await(kFinish));
    EXPECT_EQ(won->Get("isWin"), Value(true));
    EXPECT_EQ(lost->Get("isWin"), Value(false));
    EXPECT_EQ(lost->Get("chestLoseAds"), Value(true));
    for (const Record& line : RecordsOf(won, "rewards")) EXPECT_GT(IntOf(line, "rating"), 0);
    EXPECT_EQ(IntOf(RecordsOf(lost, "users").at(0), "rating"), Me().rating);

    // A mob that was already at the gate, and a late give-up.
    EXPECT_EQ(CodeOf(Leak(*_room, _me.id, true)), "wrongState");
    ExpectOk(Event(*_room, "game.leave"));
    EXPECT_EQ(_game->Await(kFinish)->Get("isWin"), Value(true));
    Pass(1000);
    EXPECT_EQ(CodeOf(Join(*_room, _roomId)), "roomNotFound");

    EXPECT_EQ(Me().rating, before.rating + Total(won, "rating"));
    EXPECT_EQ(Me().ratingRecord, IntOf(won, "rating"));
    EXPECT_EQ(Me().softMoney, before.softMoney + Total(won, "softMoney"));
    EXPECT_EQ(std::pair(Me().gameCount, Me().gameWinCount), std::pair(1, 1));
    EXPECT_EQ(std::pair(Other().gameCount, Other().gameWinCount), std::pair(1, 0));
    EXPECT_EQ(Total(lost, "rating"), -4);
    EXPECT_EQ(Other().rating, 0);
}

TEST_F(MatchRoom, CoopSharesItsLivesAndCreditsAnAbsentPartner) {
    Play(false);
    for (int wave = 0; wave < 4; ++wave) ExpectOk(Event(*_room, "game.waveStart"));
    Leak(*_room, _me.id);
    Drop(_otherRoom);
    Pass(500);

    _otherRoom = LogIn(kRoomPath, _other);
    for (const Record& user : RecordsOf(ExpectOk(Join(*_otherRoom, _roomId)), "users"))
        EXPECT_EQ(IntOf(user, "hp"), 2);
    Drop(_otherRoom);
    Drop(_otherGame);
    Leak(*_room, _other.id, true);

    const Record result = _game->Await(kFinish);
    EXPECT_EQ(IntOf(result, "maxWave"), 4);
    EXPECT_TRUE(result->GetList("rewards"));
    EXPECT_EQ(std::tuple(Other().pveCards, Other().pveMaxWave, Other().pvePartnerId),
              std::tuple(4, 4, _me.id));
    EXPECT_EQ(Me().gameCount, 0);
}

TEST_F(MatchRoom, OnlyTheOwnerReportsAndMalformedReportsChangeNothing) {
    Play(true);
    EXPECT_EQ(CodeOf(Leak(*_otherRoom, _me.id)), "wrongState");
    EXPECT_EQ(CodeOf(Leak(*_room, 999)), "paramsWrong");
    EXPECT_EQ(CodeOf(Event(*_room, "game.mobDone", MakeRecord({{"userID", _me.id}, {"isBoss", "yes"}}))),
              "paramsWrong");
    EXPECT_EQ(CodeOf(_room->Ask("kit/room.join", MakeRecord({{"roomID", "1"}}))), "paramsWrong");

    ExpectOk(Event(*_otherRoom, "game.setOwner"));
    EXPECT_EQ(Event(*_otherRoom, "game.setOwner")->SafeGetString("actionID"), "game.setOwner");
    EXPECT_EQ(IntOf(Leak(*_room, _me.id), "val"), 2) << "the old owner's last report was still on its way";
    Pass(10);
    EXPECT_EQ(CodeOf(Leak(*_room, _me.id)), "wrongState");
    EXPECT_EQ(IntOf(Leak(*_otherRoom, _me.id), "val"), 1);
}

TEST_F(MatchRoom, WhoeverGivesUpOrQueuesAnewLoses) {
    Play(true);
    ExpectOk(Event(*_room, "game.leave"));
    EXPECT_EQ(_game->Await(kFinish)->Get("isWin"), Value(false));
    EXPECT_EQ(_otherGame->Await(kFinish)->Get("isWin"), Value(true));

    Play(true);
    ExpectOk(_otherRoom->Ask("kit/user.logout"));
    EXPECT_EQ(Queue(*_otherGame, true), "ok");
    EXPECT_EQ(_game->Await(kFinish)->Get("isWin"), Value(true));
}

TEST_F(MatchRoom, AnAbandonedMatchEndsByItselfUnlessSomebodyReturns) {
    Play(true);
    Leak(*_room, _other.id);
    Drop(_room);
    Drop(_otherRoom);
    Pass(90);
    _room = LogIn(kRoomPath, _me);
    ExpectOk(Join(*_room, _roomId));
    Pass(500);
    EXPECT_EQ(Me().gameCount, 0);

    Drop(_room);
    Pass(110);
    EXPECT_EQ(_game->Await(kFinish)->Get("isWin"), Value(true));
    EXPECT_EQ(Other().gameCount, 1);
}

TEST_F(MatchRoom, AMatchThatOnePlayerNeverReachesIsCalledOffAtNoCost) {
    const int keys = Me().pveKeys;
    Queue(*_game, false);
    Queue(*_otherGame, false);
    _room = LogIn(kRoomPath, _me);
    ExpectOk(Join(*_room, IntOf(_game->Await("kit/matchmaking.start"), "roomID")));
    ExpectOk(Event(*_room, "game.ready"));
    Pass(60);
    _room->Await("kit/room.dead");
    EXPECT_EQ(CountPushes(*_game, kFinish), 0);
    EXPECT_EQ(Me().pveKeys, keys);
    EXPECT_EQ(Other().pveKeys, keys);
}

}  // namespace
}  // namespace pipfort::server
