/*
 * Checks how seats, rooms and the master role outlive a lost connection, and which requests the
 * relay refuses. The tests act through real clients and compare lists of notices, so an extra
 * notice fails as surely as a missing one. Settle or Await after a request keeps its answer apart
 * from the next.
 */
#include "tests/relay/relay_fixture.h"

namespace pipfort::relay {
namespace {

using testing::ElementsAre;

using RelayRooms = RelayTest;

TEST_F(RelayRooms, RefusalsCarryTheirCodes) {
    auto [ann, bob] = Pair();
    Member& eve = Connected();
    eve.client.JoinRoom("other");
    Settle();
    eve.client.RejoinRoom("other");
    Settle();
    // The codes tell the cases apart: 32758 for a room that does not exist, 32748 for a room in
    // which eve has no seat, 2 for a room already full with two, and 1 for a name that is taken.
    eve.client.RejoinRoom("match");
    Settle();
    eve.client.JoinOrCreateRoom("match", kMatchRoom);
    Settle();
    eve.client.CreateRoom("match", kMatchRoom);
    Settle();
    EXPECT_THAT(eve.heard, ElementsAre("join failed 32758", "join failed 32758", "join failed 32748",
                                       "join failed 2", "create failed 1"));
    EXPECT_THAT(ann.heard, ElementsAre());
}

TEST_F(RelayRooms, ARandomJoinMatchesModeSizeAndVersion) {
    Member& ann = Connected();
    ann.client.JoinOrCreateRoom("match", kMatchRoom);
    Await(ann, "joined");

    ConnectSettings outdated = NewAccount();
    outdated.version = "0.9";
    Member& old = Connected(outdated);
    old.client.JoinRandomRoom({{"gm", 1}}, 2);
    Await(old, "random failed");

    Member& bob = Connected();
    // The first pair has the wrong mode and the second the wrong size, so only the third can find
    // ann's room.
    for (const auto& [mode, size] : {std::pair(0, 2), {1, 3}, {1, 2}}) {
        bob.client.JoinRandomRoom({{"gm", mode}}, size);
        Settle();
    }
    EXPECT_THAT(bob.heard, ElementsAre("random failed", "random failed", "joined"));
}

TEST_F(RelayRooms, ADroppedMasterKeepsSeatAndPropertiesButNotTheRole) {
    auto [ann, bob] = Pair();
    ann.client.SetLocalPlayerProperties({{"data", "sp"}});
    ann.client.Disconnect();
    Await(bob, "master 2 me");
    ASSERT_EQ(bob.client.OtherPlayers().size(), 1u);
    EXPECT_TRUE(bob.client.OtherPlayers()[0]->isInactive);
    EXPECT_FALSE(bob.client.SetMasterClient(*bob.client.OtherPlayers()[0]));

    // Asked for while still connecting, as the game may.
    ann.client.Connect(ann.settings);
    // Returns true before the connection stands; the request is kept and goes out once it does.
    ASSERT_TRUE(ann.client.RejoinRoom("match"));
    Await(ann, "joined");
    Await(bob, "1 rejoined");
    EXPECT_THAT(bob.heard, ElementsAre("1 set data", "1 inactive", "master 2 me", "1 rejoined"));
    EXPECT_FALSE(ann.client.IsMasterClient());
    EXPECT_TRUE(ann.client.LocalPlayer().hasRejoined);
    EXPECT_EQ(Find<std::string>(ann.client.LocalPlayer().properties, "data"), "sp");
}

TEST_F(RelayRooms, ARejoinTakesTheSeatFromAConnectionThatStillLooksAlive) {
    auto [ann, bob] = Pair();
    Member& annAgain = Connected(ann.settings);
    annAgain.client.RejoinRoom("match");
    Await(ann, "disconnected SeatTakenOver");
    Settle();
    annAgain.client.SendEvent(3);
    Settle();
    EXPECT_THAT(bob.heard, ElementsAre("1 inactive", "master 2 me", "1 rejoined", "event 3 from 1"));
}

TEST_F(RelayRooms, SeatsAndEmptyRoomsLastAsLongAsAsked) {
    auto [ann, bob] = Pair({.maxPlayers = 2, .playerTtlMs = 10'000, .emptyRoomTtlMs = 5'000});
    bob.client.LeaveRoom(true);
    // The seat is kept for 10 seconds: after 9 it is still there, after 11 it is gone.
    Pass(9);
    EXPECT_THAT(ann.heard, ElementsAre("2 inactive"));
    Pass(2);
    EXPECT_THAT(ann.heard, ElementsAre("2 inactive", "2 gone"));
    bob.client.RejoinRoom("match");
    Await(bob, "join failed 32748");

    // Back after 4 of the 5 seconds an empty room lasts, ann stops that count, so the 20 that
    // follow do not end the room.
    ann.client.LeaveRoom(true);
    Pass(4);
    ann.client.RejoinRoom("match");
    Pass(20);
    EXPECT_TRUE(ann.client.IsMasterClient());

    ann.client.LeaveRoom(true);
    // Six seconds exceed the room's 5 but not the seat's 10, so the refusal is the one for a
    // missing room.
    Pass(6);
    ann.client.RejoinRoom("match");
    Await(ann, "join failed 32758");
}

TEST_F(RelayRooms, AHandOverIsHeardByBothAndUndoneWhenTheHeirHasJustGone) {
    auto [ann, bob] = Pair();
    ASSERT_TRUE(ann.client.SetMasterClient(*ann.client.OtherPlayers()[0]));
    // Checked before any frame runs: the client gives up the role at once, without waiting for the
    // relay.
    EXPECT_FALSE(ann.client.IsMasterClient());
    Settle();
    EXPECT_THAT(ann.heard, ElementsAre("master 2"));
    EXPECT_THAT(bob.heard, ElementsAre("master 2 me"));

    bob.heard.clear();
    // With dispatch paused bob still takes ann for active, so his hand-over is accepted locally.
    // The relay has already seen her go, and "master 2 me" gives him the role back.
    bob.client.SetDispatchPaused(true);
    ann.client.LeaveRoom(true);
    Await(ann, "left");
    ASSERT_TRUE(bob.client.SetMasterClient(*bob.client.OtherPlayers()[0]));
    bob.client.SetDispatchPaused(false);
    Settle();
    EXPECT_THAT(bob.heard, ElementsAre("1 inactive", "master 2 me"));
}

TEST_F(RelayRooms, PropertiesMergeArriveBeforeTheJoinAndStayWithTheirRoom) {
    Member& ann = Connected();
    ann.client.CreateRoom("match", kMatchRoom);
    Await(ann, "joined");
    ann.client.SetRoomProperties({{"wave", 1}, {"id", 4}});
    // Only wave is named, so id and gm keep their values; the check below runs before any answer
    // from the relay.
    ann.client.SetRoomProperties({{"wave", 2}});
    ann.client.SetLocalPlayerProperties({{"Ready", true}});
    const Properties expected{{"gm", 1}, {"id", 4}, {"wave", 2}};
    EXPECT_TRUE(ann.client.CurrentRoom()->properties == expected);
    Settle();

    Member& bob = Connected();
    bob.client.JoinRoom("match");
    Await(bob, "joined");
    EXPECT_TRUE(bob.propertiesOnJoining == expected);
    EXPECT_EQ(Find<bool>(bob.client.OtherPlayers()[0]->properties, "Ready"), true);

    // Passing false gives the seat up, so bob hears "1 gone" instead of "1 inactive".
    ann.client.LeaveRoom(false);
    ann.client.CreateRoom("next", kMatchRoom);
    Await([&] { return ann.client.InRoom(); });
    EXPECT_TRUE(ann.client.LocalPlayer().properties.empty());
    Await(bob, "1 gone");
}

}  // namespace
}  // namespace pipfort::relay
