// Two players and the steps that take them from the queue into a match room.
#pragma once

#include "tests/server/server_fixture.h"

namespace pipfort::server {

// Brings two logged-in players through the queue into one match room and gives tests short forms
// of the room's requests. Play does the whole way: both queue, both are told the same room number,
// and each opens a room connection, joins and reports ready. The game connections stay open beside
// the room connections, because results are pushed to both. Tests that need a half-finished start
// call Queue and Join themselves.
class MatchFixture : public ServerFixture {
protected:
    static std::string Queue(WireClient& game, bool isPvp, int gameId = 0, bool isAds = false) {
        return CodeOf(game.Ask("kit/matchmaking.add", MakeRecord({{"typeID", "game"},
                                                                  {"gameID", gameId},
                                                                  {"isPvp", isPvp},
                                                                  {"isAds", isAds},
                                                                  {"region", "local"}})));
    }

    static Record Join(WireClient& room, int roomId) {
        return room.Ask("kit/room.join", MakeRecord({{"typeID", "game"}, {"roomID", roomId}}));
    }

    // Writes the action into the record it was given. The default argument is built anew at each
    // call, so events without fields do not share a record.
    static Record Event(WireClient& room, const char* actionId, Record fields = MakeRecord()) {
        fields->Set("actionID", actionId);
        return room.Ask("kit/room.event", fields);
    }

    static Record Leak(WireClient& room, int userId, bool isBoss = false) {
        return Event(room, "game.mobDone",
                     MakeRecord({{"mobID", 0}, {"userID", userId}, {"isBoss", isBoss}}));
    }

    // Of the pushes so far: the ping's answer follows whatever was sent before it.
    static int CountPushes(WireClient& client, const std::string& type) {
        client.Ask("kit/user.ping");
        return std::ranges::count(client.Inbox(), type,
                                  [](const Record& m) { return m->SafeGetString("type"); });
    }

    // Both players ready in one room, which `_me` owns.
    void Play(bool isPvp, bool isAds = false) {
        // Only the first player's ad flag is set; the other always queues without it.
        EXPECT_EQ(Queue(*_game, isPvp, 0, isAds), "ok");
        EXPECT_EQ(Queue(*_otherGame, isPvp), "ok");
        _roomId = IntOf(_game->Await("kit/matchmaking.start"), "roomID");
        EXPECT_EQ(IntOf(_otherGame->Await("kit/matchmaking.start"), "roomID"), _roomId);
        _room = LogIn(kRoomPath, _me);
        _otherRoom = LogIn(kRoomPath, _other);
        for (WireClient* room : {_room.get(), _otherRoom.get()}) {
            ExpectOk(Join(*room, _roomId));
            ExpectOk(Event(*room, "game.ready"));
        }
    }

    // Closes the connection and waits until the server has noticed.
    void Drop(std::unique_ptr<WireClient>& client) {
        // Read before the reset: a close counted earlier than this reading would leave the wait
        // below without an end to see.
        const auto closed = _server.Get().WebSocketTraffic().closed;
        client.reset();
        ASSERT_TRUE(_server.PumpUntil([&] { return _server.Get().WebSocketTraffic().closed > closed; }));
    }

    // One jump of the clock, however long, and then one round of events.
    void Pass(double seconds) {
        _server.Advance(seconds);
        _server.Pump();
    }

    Player Other() { return _server.LoadPlayer(_other.id); }

    LocalServer::Account _other = _server.CreateAccount();
    // Needs `_other`, so it has to stay declared after it: members are initialised in the order of
    // their declaration.
    std::unique_ptr<WireClient> _otherGame = LogIn(kGamePath, _other);
    int _roomId = 0;
    // Both room clients are null until Play or the test itself logs them in.
    std::unique_ptr<WireClient> _room;
    std::unique_ptr<WireClient> _otherRoom;
};

}  // namespace pipfort::server
