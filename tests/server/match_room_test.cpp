/*
 * Plays whole matches against the server and checks who may enter, who may report and what the
 * players are credited with. A match has two sides here: the match room takes joins, reports and
 * waves, and the relay's realtime room decides through its master who may claim to own the battle.
 * Tests start with Play or JoinBotMatch, take realtime seats where the master matters, and move
 * the clock before reporting, since reports that come too early are refused. Results are read from
 * the finish pushes and from the stored players.
 */
#include <QWebSocket>

#include "relay/wire.h"
#include "server/game/variables.h"
#include "server/match/match.h"
#include "tests/server/match_fixture.h"

namespace pipfort::server {
namespace {

namespace wire = relay::wire;

constexpr const char* kFinish = "game.finish";

// Adds up one field over all reward lines. The sum can be negative, as a lost match has rating
// lines below zero.
int Total(const Record& result, std::string_view key) {
    int total = 0;
    for (const Record& line : RecordsOf(result, "rewards")) total += IntOf(line, key);
    return total;
}

// By then any mob of the default tables may have reached a gate, and any boss.
constexpr double kBossesHaveCome = 60;

// A realtime client that holds its seat for as long as it lives.
class RealtimeSeat {
public:
    RealtimeSeat(LocalServer& server, const LocalServer::Account& account, wire::EnterMode mode, int roomId)
        : _server(server) {
        // The handlers are connected before the socket opens, so that no signal is missed. They
        // hold `this`, so a seat must stay where it was built; tests that keep one longer than a
        // scope use a unique_ptr.
        QObject::connect(&_socket, &QWebSocket::connected, [this, account, mode, roomId] {
            // The greeting with the account's token goes first, and the request for the room
            // follows without waiting for an answer.
            Send(wire::Hello{std::to_string(account.id), account.token});
            Send(wire::EnterRoom{mode,
                                 std::to_string(roomId),
                                 {.playerTtlMs = relay::kUnlimitedTtl, .emptyRoomTtlMs = 110'000}});
        });
        QObject::connect(&_socket, &QWebSocket::binaryMessageReceived, [this](const QByteArray& frame) {
            const wire::Message message = wire::Decode(relay::Bytes(frame.begin(), frame.end())).value();
            if (const auto* refused = std::get_if<wire::RoomRefused>(&message)) _code = refused->code;
            if (const auto* entered = std::get_if<wire::RoomEntered>(&message)) {
                _code = 0;
                _seat = entered->seat;
                _master = entered->room.master;
            }
            // Kept up to date after the entry too, which is how a seat learns that it has become
            // the master.
            if (const auto* changed = std::get_if<wire::MasterChanged>(&message)) _master = changed->master;
        });
        _socket.open(QString::fromStdString(server.SocketUrl(wire::kPath)));
        // The constructor returns once the relay has let the client in or refused it. If neither
        // happens in time, `_code` stays empty and Code() throws instead of reporting 0.
        _server.PumpUntil([this] { return _code.has_value(); });
    }

    // That of the refusal, or 0.
    int Code() const { return _code.value(); }
    // Before the entry both seats are kNoSeat and would compare equal, so the first half keeps a
    // client without a seat from passing for the master.
    bool IsMaster() const { return _seat != relay::kNoSeat && _master == _seat; }
    relay::Seat Seat() const { return _seat; }

    void Send(const wire::Message& message) {
        const relay::Bytes frame = wire::Encode(message);
        _socket.sendBinaryMessage({reinterpret_cast<const char*>(frame.data()), std::ssize(frame)});
    }
    // The change of master arrives as a message of its own, so a test has to wait for it before it
    // relies on it.
    void AwaitMaster() {
        ASSERT_TRUE(_server.PumpUntil([this] { return IsMaster(); }));
    }

private:
    LocalServer& _server;
    QWebSocket _socket;
    // Empty until the relay answers, then 0 for an entry or the code of the refusal.
    std::optional<int> _code;
    relay::Seat _seat = relay::kNoSeat;
    relay::Seat _master = relay::kNoSeat;
};

class MatchRoom : public MatchFixture {
protected:
    // Asks the relay for a room and drops the connection again. Gives the code of the refusal, or 0.
    int EnterRealtime(const LocalServer::Account& account, wire::EnterMode mode, int roomId) {
        // The temporary lives to the end of this statement, so the code is read before the socket
        // goes.
        return RealtimeSeat(_server, account, mode, roomId).Code();
    }

    // Both players of the match in its realtime room, as the owner sets it up.
    void TakeSeats() {
        // The owner comes first: Join needs a room that exists, and whoever creates it becomes its
        // master.
        _ownerSeat = std::make_unique<RealtimeSeat>(_server, _me, wire::EnterMode::Create, _roomId);
        _otherSeat = std::make_unique<RealtimeSeat>(_server, _other, wire::EnterMode::Join, _roomId);
        ASSERT_EQ(std::pair(_ownerSeat->Code(), _otherSeat->Code()), std::pair(0, 0));
        ASSERT_TRUE(_ownerSeat->IsMaster());
    }

    // A match against the bot, joined in the match room.
    void JoinBotMatch() {
        EXPECT_EQ(Queue(*_game, true), "ok");
        // Nobody else is in the queue, so passing the bot's waiting time brings the start with the
        // bot as the opponent.
        Pass(variables::kMatchmakingBotTime + 1);
        _roomId = IntOf(_game->Await("kit/matchmaking.start"), "roomID");
        _room = LogIn(kRoomPath, _me);
        ExpectOk(Join(*_room, _roomId));
    }

    // Names the mob, unlike Leak, which sends 0 each time. With it a test can report the same mob
    // twice.
    static Record LeakOf(WireClient& room, int mobId, int userId) {
        return Event(room, "game.mobDone",
                     MakeRecord({{"mobID", mobId}, {"userID", userId}, {"isBoss", false}}));
    }

    // Resetting a seat closes its connection, which is how a test makes a client vanish from the
    // realtime room.
    std::unique_ptr<RealtimeSeat> _ownerSeat;
    std::unique_ptr<RealtimeSeat> _otherSeat;
};

TEST_F(MatchRoom, AStrangerCanEnterNeitherRoomEvenByComingFirst) {
    using wire::EnterMode;
    const LocalServer::Account stranger = _server.CreateAccount();
    // The stranger takes realtime room 1 before any match has that number. The ASSERT after Play
    // makes sure that the match really gets 1, as otherwise the test would prove nothing.
    ASSERT_EQ(EnterRealtime(stranger, EnterMode::Create, 1), 0);
    Play(true);
    ASSERT_EQ(_roomId, 1);

    const auto room = LogIn(kRoomPath, stranger);
    EXPECT_EQ(CodeOf(Join(*room, _roomId)), "roomNotFound");
    EXPECT_EQ(CodeOf(Event(*room, "game.leave")), "notInRoom");
    EXPECT_EQ(EnterRealtime(stranger, EnterMode::Create, _roomId), relay::join_error::kNotAdmitted);
    // The owner can still create the room although the stranger had made one of that number. The
    // connection is dropped at once, but the room outlives it for its 110 seconds, so the partner
    // can join below.
    EXPECT_EQ(EnterRealtime(_me, EnterMode::Create, _roomId), 0);
    EXPECT_EQ(EnterRealtime(stranger, EnterMode::Join, _roomId), relay::join_error::kNotAdmitted);
    // Asking for any room must not lead into a match either; the answer is that there is none.
    EXPECT_EQ(EnterRealtime(stranger, EnterMode::JoinRandom, 0), relay::join_error::kNoMatchingRoom);
    EXPECT_EQ(EnterRealtime(_other, EnterMode::Join, _roomId), 0);

    ExpectOk(Event(*_room, "game.leave"));
    // With the match over, even a player who had been in the realtime room may not come back to
    // it.
    EXPECT_NE(EnterRealtime(_other, EnterMode::Rejoin, _roomId), 0);
}

TEST_F(MatchRoom, APvpResultIsCreditedOnceAndAsAnnounced) {
    Seed([](Player& player) { player.winStreak = 2; });
    // A rating this low makes the loss hit the floor at zero.
    _server.SeedPlayer(_other.id, [](Player& player) { player.rating = 4; });
    const Player before = Me();
    Play(true, true);
    Pass(kBossesHaveCome);
    // A player has 3 lives. An ordinary mob takes one, 3 to 2, and a boss takes two: 3 to 1, then
    // 1 to 0, as the count stops at zero.
    EXPECT_EQ(IntOf(Leak(*_room, _me.id), "val"), 2);
    EXPECT_EQ(IntOf(Leak(*_room, _other.id, true), "val"), 1);
    EXPECT_EQ(IntOf(Leak(*_room, _other.id, true), "val"), 0);

    // The result goes to both connections of both players, so all four are awaited.
    ExpectOk(_room->Await(kFinish));
    ExpectOk(_otherRoom->Await(kFinish));
    const Record won = ExpectOk(_game->Await(kFinish));
    const Record lost = ExpectOk(_otherGame->Await(kFinish));
    EXPECT_EQ(won->Get("isWin"), Value(true));
    EXPECT_EQ(lost->Get("isWin"), Value(false));
    EXPECT_EQ(lost->Get("chestLoseAds"), Value(true));
    for (const Record& line : RecordsOf(won, "rewards")) EXPECT_GT(IntOf(line, "rating"), 0);
    // The loser is shown the winner's rating as it stands after the match, not the one from before
    // it.
    EXPECT_EQ(IntOf(RecordsOf(lost, "users").at(0), "rating"), Me().rating);

    // A mob that was already at the gate, and a late give-up.
    EXPECT_EQ(CodeOf(Leak(*_room, _me.id, true)), "wrongState");
    ExpectOk(Event(*_room, "game.leave"));
    // Giving up after the end brings the result once more, and it is still the win.
    EXPECT_EQ(_game->Await(kFinish)->Get("isWin"), Value(true));
    // Leaves ample time for anything that might credit the match a second time before the totals
    // are compared.
    Pass(1000);
    EXPECT_EQ(CodeOf(Join(*_room, _roomId)), "roomNotFound");

    EXPECT_EQ(Me().rating, before.rating + Total(won, "rating"));
    EXPECT_EQ(Me().ratingRecord, IntOf(won, "rating"));
    EXPECT_EQ(Me().softMoney, before.softMoney + Total(won, "softMoney"));
    EXPECT_EQ(std::pair(Me().gameCount, Me().gameWinCount), std::pair(1, 1));
    EXPECT_EQ(std::pair(Other().gameCount, Other().gameWinCount), std::pair(1, 0));
    // The loser had only 4 points, so the announced loss is cut to 4 and agrees with the stored
    // rating of 0.
    EXPECT_EQ(Total(lost, "rating"), -4);
    EXPECT_EQ(Other().rating, 0);
}

TEST_F(MatchRoom, CoopSharesItsLivesAndCreditsAnAbsentPartner) {
    Play(false);
    for (int wave = 0; wave < 4; ++wave) {
        // Waves asked for too quickly are refused, so each gets ten seconds.
        Pass(10);
        ExpectOk(Event(*_room, "game.waveStart"));
    }
    Leak(*_room, _me.id);
    Drop(_otherRoom);
    // One player is still in the room, so the match has to outlast this long absence of the other.
    Pass(500);

    _otherRoom = LogIn(kRoomPath, _other);
    // The one leak was reported for `_me`, yet both players show 2 of 3 lives: co-op has a single
    // count.
    for (const Record& user : RecordsOf(ExpectOk(Join(*_otherRoom, _roomId)), "users"))
        EXPECT_EQ(IntOf(user, "hp"), 2);
    Drop(_otherRoom);
    // Now the partner has no connection left at all, and what it earns can only reach it through
    // the stored player.
    Drop(_otherGame);
    // Reported for the partner, the boss takes the 2 shared lives that are left and ends the
    // match.
    Leak(*_room, _other.id, true);

    const Record result = _game->Await(kFinish);
    EXPECT_EQ(IntOf(result, "maxWave"), 4);
    EXPECT_TRUE(result->GetList("rewards"));
    EXPECT_EQ(std::tuple(Other().pveCards, Other().pveMaxWave, Other().pvePartnerId),
              std::tuple(4, 4, _me.id));
    // Co-op leaves the count of games alone.
    EXPECT_EQ(Me().gameCount, 0);
}

TEST_F(MatchRoom, OnlyTheOwnerReportsAndMalformedReportsChangeNothing) {
    Play(true);
    TakeSeats();
    Pass(kBossesHaveCome);
    EXPECT_EQ(CodeOf(Leak(*_otherRoom, _me.id)), "wrongState");
    EXPECT_EQ(CodeOf(Leak(*_room, 999)), "paramsWrong");
    // A wrong type is refused rather than read as false, and so is the room number sent as text
    // below.
    EXPECT_EQ(CodeOf(Event(*_room, "game.mobDone", MakeRecord({{"userID", _me.id}, {"isBoss", "yes"}}))),
              "paramsWrong");
    EXPECT_EQ(CodeOf(_room->Ask("kit/room.join", MakeRecord({{"roomID", "1"}}))), "paramsWrong");

    // The owner's client pauses, and hands the battle over.
    _ownerSeat->Send(wire::HandOver{_otherSeat->Seat()});
    _otherSeat->AwaitMaster();
    ExpectOk(Event(*_otherRoom, "game.setOwner"));
    // Claiming again as the owner is harmless and gets the ordinary answer.
    EXPECT_EQ(Event(*_otherRoom, "game.setOwner")->SafeGetString("actionID"), "game.setOwner");
    // The value 2 also shows that none of the refused reports above took a life: this is the first
    // that counts.
    EXPECT_EQ(IntOf(Leak(*_room, _me.id), "val"), 2) << "the old owner's last report was still on its way";
    // The former owner's reports are accepted for a short while after the change; ten seconds are
    // beyond it.
    Pass(10);
    EXPECT_EQ(CodeOf(Leak(*_room, _me.id)), "wrongState");
    EXPECT_EQ(IntOf(Leak(*_otherRoom, _me.id), "val"), 1);
}

TEST_F(MatchRoom, OnlyTheRealtimeMasterClaimsTheMatch) {
    Play(true);
    EXPECT_EQ(EnterRealtime(_other, wire::EnterMode::Create, _roomId), relay::join_error::kNotAdmitted)
        << "who sets the realtime room up is its master";
    TakeSeats();
    Pass(kBossesHaveCome);

    EXPECT_EQ(CodeOf(Event(*_otherRoom, "game.setOwner")), "notMaster");
    // Two bosses would take all 3 lives and win the match for the sender, so both have to be
    // refused.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(CodeOf(Leak(*_otherRoom, _me.id, true)), "wrongState");
    // The match goes on as it was.
    EXPECT_EQ(IntOf(LeakOf(*_room, 7, _other.id), "val"), 2);
    // A mob counts once under its number, so the repeated report is answered with the same 2
    // lives.
    EXPECT_EQ(IntOf(LeakOf(*_room, 7, _other.id), "val"), 2) << "the same mob twice";
    EXPECT_EQ(IntOf(LeakOf(*_room, 8, _me.id), "val"), 2);
    EXPECT_EQ(CountPushes(*_game, kFinish), 0);

    // The owner's client goes, and the realtime room gives the battle to the other.
    _ownerSeat.reset();
    _otherSeat->AwaitMaster();
    ExpectOk(Event(*_otherRoom, "game.setOwner"));
    // Waits out the time in which the old owner's reports still count. Its boss below would
    // otherwise take the other player's last 2 lives.
    Pass(10);
    // `_me` lost one life to mob 8 under the old owner and the count goes on from there: 2 to 1,
    // and the boss then makes it 0.
    EXPECT_EQ(IntOf(LeakOf(*_otherRoom, 9, _me.id), "val"), 1);
    EXPECT_EQ(CodeOf(Leak(*_room, _other.id, true)), "wrongState");
    EXPECT_EQ(IntOf(Leak(*_otherRoom, _me.id, true), "val"), 0);
    EXPECT_EQ(_otherGame->Await(kFinish)->Get("isWin"), Value(true));
}

TEST_F(MatchRoom, CoopWavesComeNoFasterThanTheirTable) {
    Play(false);
    // Sends 2000 requests before reading any answer and without moving the clock, so they all fall
    // on the same moment. Gives the number of waves accepted.
    const auto burst = [this] {
        std::vector<int> requests;
        for (int i = 0; i < 2000; ++i)
            requests.push_back(_room->Send("kit/room.event", MakeRecord({{"actionID", "game.waveStart"}})));
        int accepted = 0;
        for (const int request : requests) {
            const std::string code = CodeOf(_room->AwaitAnswer(request));
            EXPECT_THAT(code, testing::AnyOf("ok", "tooSoon"));
            accepted += code == "ok";
        }
        return accepted;
    };
    // No time has passed since the start, so not even the first wave may come.
    EXPECT_EQ(burst(), 0);
    Pass(60);
    // A co-op wave of these tables takes some seconds, even with every mob killed as it comes.
    const int waves = burst();
    // A range, as the exact number depends on the tables. The minute allows several waves at once,
    // but far fewer than were asked for.
    EXPECT_THAT(waves, testing::AllOf(testing::Ge(1), testing::Le(30)));
    Pass(30);
    ExpectOk(Event(*_room, "game.waveStart"));

    // The boss takes the shared lives from 3 to 1, and the mob after it takes the last.
    Leak(*_room, _me.id, true);
    Leak(*_room, _me.id);
    // The accepted waves of the second burst and the single one after it; refused requests must
    // not count.
    EXPECT_EQ(IntOf(_game->Await(kFinish), "maxWave"), waves + 1);
    EXPECT_EQ(std::pair(Me().pveMaxWave, Other().pveMaxWave), std::pair(waves + 1, waves + 1));
}

TEST_F(MatchRoom, TheBotIsBeatenNoFasterThanItsMobsWalk) {
    JoinBotMatch();
    ExpectOk(Event(*_room, "game.ready"));
    const RealtimeSeat seat(_server, _me, wire::EnterMode::Create, _roomId);
    ASSERT_TRUE(seat.IsMaster());

    // Since the match began: a runner takes some ten seconds down a lane, and the first boss is wave 10's.
    struct Report {
        double at;
        bool isBoss;
        const char* code;
    };
    double now = 0;
    for (const auto& [at, isBoss, code] :
         {Report{0, false, "tooSoon"}, Report{3, false, "tooSoon"}, Report{12, false, "ok"},
          Report{12, true, "tooSoon"}, Report{20, true, "tooSoon"}, Report{80, true, "ok"}}) {
        // std::exchange gives the previous time and stores the new one, so only the difference
        // passes: from 12 to 20 that is 8 seconds, and between two reports at 12 none.
        Pass(at - std::exchange(now, at));
        EXPECT_EQ(CodeOf(Leak(*_room, kBotId, isBoss)), code) << at << (isBoss ? " s, a boss" : " s");
    }
    // Only two reports counted: the mob at 12 s took the bot from 3 lives to 2, and the boss at 80
    // s took both.
    EXPECT_EQ(_game->Await(kFinish)->Get("isWin"), Value(true));
}

// A mob that the game names with 0 each time, as it does, may not stand for a lane full at once.
TEST_F(MatchRoom, TheBotsLivesGoNoFasterThanItsMobsComeAfterTheBattleBegins) {
    JoinBotMatch();
    const RealtimeSeat seat(_server, _me, wire::EnterMode::Create, _roomId);
    ASSERT_TRUE(seat.IsMaster());
    // The battle loads for a while, and its clock starts only then.
    Pass(10);
    ExpectOk(Event(*_room, "game.ready"));

    struct Report {
        double at;
        const char* code;
    };
    double now = 0;
    // At 3 s the report is too early although 13 s have passed since the join, as the count starts
    // with game.ready. At 5.5 s one mob may have come through, and the two repeats are refused.
    for (const auto& [at, code] : {Report{3, "tooSoon"}, Report{5.5, "ok"}, Report{5.5, "tooSoon"},
                                   Report{5.5, "tooSoon"}, Report{8, "ok"}}) {
        Pass(at - std::exchange(now, at));
        EXPECT_EQ(CodeOf(Leak(*_room, kBotId)), code) << at << " s";
    }
    EXPECT_EQ(CountPushes(*_game, kFinish), 0);
    // Accepted at the same 8 s as the one before, so the limit is no fixed gap between reports but
    // grows with the time played. This one takes the last of the 3 lives.
    ExpectOk(Leak(*_room, kBotId));
    EXPECT_EQ(_game->Await(kFinish)->Get("isWin"), Value(true));
}

// Every mob killed as it comes, and the boss too: a wave of these tables still takes some seconds, and a boss
// wave gives the players a few before its bosses.
TEST_F(MatchRoom, CoopWavesTakeTheirWholePaceOverALongMatch) {
    Play(false);
    constexpr double kMatchSeconds = 600;
    int waves = 0;
    // Asks every half second, 1200 times in all, so a wave is taken almost as soon as it is
    // allowed.
    for (double at = 0; at < kMatchSeconds; at += 0.5) {
        const std::string code = CodeOf(Event(*_room, "game.waveStart"));
        ASSERT_THAT(code, testing::AnyOf("ok", "tooSoon")) << at << " s";
        waves += code == "ok";
        Pass(0.5);
    }
    // Over 600 seconds this means one wave in about 7 to 10 seconds on average.
    EXPECT_THAT(waves, testing::AllOf(testing::Ge(60), testing::Le(90)));
}

// The owner who is alone has only talked to itself, whatever it sends.
TEST_F(MatchRoom, ARefusedReportBeginsNoBattle) {
    Queue(*_game, true);
    Queue(*_otherGame, true);
    _room = LogIn(kRoomPath, _me);
    // The other player has been given the match too but does not join its room.
    ExpectOk(Join(*_room, IntOf(_game->Await("kit/matchmaking.start"), "roomID")));
    ExpectOk(Event(*_room, "game.ready"));
    EXPECT_EQ(CodeOf(Event(*_room, "game.waveStart")), "tooSoon");
    EXPECT_EQ(CodeOf(Leak(*_room, _other.id)), "tooSoon");
    Pass(45);
    // The room is called off instead of being decided: no result is pushed and no game is counted.
    _room->Await("kit/room.dead");
    EXPECT_EQ(CountPushes(*_otherGame, kFinish), 0);
    EXPECT_EQ(std::pair(Me().gameCount, Other().gameCount), std::pair(0, 0));
}

TEST_F(MatchRoom, WhoeverGivesUpOrQueuesAnewLoses) {
    Play(true);
    // The owner gives up first and loses with all lives left, so leaving alone decides the match.
    ExpectOk(Event(*_room, "game.leave"));
    EXPECT_EQ(_game->Await(kFinish)->Get("isWin"), Value(false));
    EXPECT_EQ(_otherGame->Await(kFinish)->Get("isWin"), Value(true));

    Play(true);
    // Logging out of the room is not yet giving up. It frees the player to queue again, and the
    // new search is what loses the old match.
    ExpectOk(_otherRoom->Ask("kit/user.logout"));
    EXPECT_EQ(Queue(*_otherGame, true), "ok");
    EXPECT_EQ(_game->Await(kFinish)->Get("isWin"), Value(true));
}

TEST_F(MatchRoom, AnAbandonedMatchEndsByItselfUnlessSomebodyReturns) {
    Play(true);
    Pass(kBossesHaveCome);
    // Gives `_me` the lead, 3 lives to 2, which decides the winner when the match ends by itself.
    ExpectOk(Leak(*_room, _other.id));
    Drop(_room);
    Drop(_otherRoom);
    // 90 seconds with nobody in the room are not enough to end it. After the return it goes on for
    // 500 more without a result.
    Pass(90);
    _room = LogIn(kRoomPath, _me);
    ExpectOk(Join(*_room, _roomId));
    Pass(500);
    EXPECT_EQ(Me().gameCount, 0);

    Drop(_room);
    // The wait starts afresh with the new departure, and 110 seconds are enough.
    Pass(110);
    EXPECT_EQ(_game->Await(kFinish)->Get("isWin"), Value(true));
    EXPECT_EQ(Other().gameCount, 1);
}

TEST_F(MatchRoom, AMatchThatOnePlayerNeverReachesIsCalledOffAtNoCost) {
    // A co-op match takes a key from each player, so the same number at the end means that it was
    // given back.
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
