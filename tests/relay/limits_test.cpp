// How much the relay keeps for one user, and for one room, beside real members who play on.
#include "relay/wire.h"
#include "tests/relay/relay_fixture.h"

namespace pipfort::relay {
namespace {

constexpr std::size_t kPieceBytes = 256 * 1024;
// Far more than any share, and far more than a match ever keeps.
constexpr int kPieces = 200;

class RelayLimits : public RelayTest {
protected:
    // Each piece is about kPieceBytes that the relay would keep; `serial` counts from 1.
    using Piece = std::function<wire::Message(int serial)>;

    static inline const RoomOptions kOpenRoom{.maxPlayers = 0, .playerTtlMs = kUnlimitedTtl};

    static Value Filler() { return Bytes(kPieceBytes); }

    RawPeer& Joined(const std::string& room) {
        const ConnectSettings account = NewAccount();
        RawPeer& peer = OpenRaw();
        peer.Send(wire::Hello{account.userId, account.loginToken, account.version});
        peer.Send(wire::EnterRoom{wire::EnterMode::Join, room});
        Await([&] { return peer.Received<wire::RoomEntered>() != nullptr; });
        return peer;
    }

    // False once the relay has hung up.
    bool SendAndHear(RawPeer& peer, const wire::Message& message) {
        peer.received.clear();
        peer.Send(message);
        peer.Send(wire::Ping{});
        Await([&] { return peer.isClosed || peer.Received<wire::Pong>(); });
        return !peer.isClosed;
    }

    // How many pieces went in before the relay hung up, or kPieces.
    int Flood(RawPeer& peer, const Piece& piece) {
        for (int serial = 1; serial <= kPieces; ++serial) {
            if (!SendAndHear(peer, piece(serial))) return serial - 1;
        }
        return kPieces;
    }

    static DisconnectCause CauseOf(const RawPeer& peer) {
        const auto* goodbye = peer.Received<wire::Goodbye>();
        return goodbye ? goodbye->cause : DisconnectCause::ConnectionLost;
    }
};

TEST_F(RelayLimits, AMemberWhoWouldKeepTooMuchIsSentAwayAndTheRoomPlaysOn) {
    const std::pair<const char*, Piece> floods[] = {
        {"objects",
         [](int serial) {
             return wire::Spawn{{0, serial}, false, 0, "mob", {serial, Filler()}};
         }},
        {"room properties",
         [](int serial) {
             return wire::SetRoomProperties{{{std::to_string(serial), Filler()}}};
         }},
        {"player properties",
         [](int serial) {
             return wire::SetPlayerProperties{0, {{std::to_string(serial), Filler()}}};
         }},
    };
    for (const auto& [what, piece] : floods) {
        Member& ann = Connected();
        ann.client.CreateRoom(what, kOpenRoom);
        Await(ann, "joined");
        RawPeer& peer = Joined(what);
        const int kept = Flood(peer, piece);
        EXPECT_THAT(kept, testing::AllOf(testing::Gt(8), testing::Lt(40))) << what;
        EXPECT_EQ(CauseOf(peer), DisconnectCause::OverLimit) << what;

        // The relay keeps no count of what the one sent away had put on the wire after the message too many.
        Member& bob = Connected();
        bob.client.JoinRoom(what);
        Await(bob, "joined");
        ann.client.SendEvent(7);
        Await(bob, "event 7 from 1");
        EXPECT_TRUE(ann.client.InRoom()) << what;
    }
}

// What is replaced or destroyed is no longer kept, so a long match never runs into the limit.
TEST_F(RelayLimits, WhatIsReplacedOrDestroyedIsGivenBack) {
    Member& ann = Connected();
    ann.client.CreateRoom("match", kOpenRoom);
    Await(ann, "joined");
    const auto churn = [&](const char* what, const std::function<wire::Message(int, Seat)>& piece) {
        RawPeer& peer = Joined("match");
        const Seat seat = peer.Received<wire::RoomEntered>()->seat;
        EXPECT_EQ(Flood(peer, [&](int serial) { return piece(serial, seat); }), kPieces) << what;
        peer.socket.reset();
    };
    churn("a property set anew", [](int, Seat) { return wire::SetRoomProperties{{{"mobs", Filler()}}}; });
    churn("an own property set anew", [](int, Seat) {
        return wire::SetPlayerProperties{0, {{"data", Filler()}}};
    });
    churn("objects made and destroyed", [](int serial, Seat seat) -> wire::Message {
        if (serial % 2 == 1) return wire::Spawn{{0, serial / 2 + 1}, false, 0, "mob", {serial, Filler()}};
        return wire::Despawn{{seat, serial / 2}};
    });
    churn("an object's data replaced", [](int serial, Seat seat) -> wire::Message {
        if (serial == 1) return wire::Spawn{{0, 1}, false, 0, "mob", {1, Filler()}};
        return wire::ReplaceData{{seat, 1}, {Filler()}};
    });
}

TEST_F(RelayLimits, ARoomKeepsNoMoreThanTwoFullSharesAndRoomsAreChargedToTheirCreator) {
    Member& ann = Connected();
    ann.client.CreateRoom("match", kOpenRoom);
    Await(ann, "joined");
    const auto objects = [](int serial) {
        return wire::Spawn{{0, serial}, false, 0, "mob", {serial, Filler()}};
    };
    std::vector<int> kept;
    for (int member = 0; member < 3; ++member) {
        RawPeer& peer = Joined("match");
        kept.push_back(Flood(peer, [&](int serial) { return objects(serial); }));
        EXPECT_EQ(CauseOf(peer), DisconnectCause::OverLimit);
    }
    // Two members each filled a share, and the third found the room full.
    EXPECT_EQ(kept[0], kept[1]);
    EXPECT_LT(kept[2], 2);
    EXPECT_TRUE(ann.client.InRoom());

    // Rooms left standing count for whoever opened them, until they go.
    const ConnectSettings bob = NewAccount();
    const Properties big{{"notes", Filler()}};
    const auto openRoom = [&](int number) {
        RawPeer& peer = OpenRaw();
        peer.Send(wire::Hello{bob.userId, bob.loginToken, bob.version});
        peer.Send(wire::EnterRoom{wire::EnterMode::Create,
                                  "bob " + std::to_string(number),
                                  {.emptyRoomTtlMs = 60'000, .properties = big}});
        Await([&] { return peer.Received<wire::RoomEntered>() || peer.Received<wire::RoomRefused>(); });
        const auto* refused = peer.Received<wire::RoomRefused>();
        peer.socket.reset();
        return refused ? refused->code : std::int16_t{0};
    };
    int opened = 0;
    while (opened < kPieces && openRoom(opened) == 0) ++opened;
    EXPECT_THAT(opened, testing::AllOf(testing::Gt(8), testing::Lt(40)));
    EXPECT_EQ(openRoom(kPieces), join_error::kOverLimit);
    _serverClock.Advance(61);
    _server.Get().Tick();
    EXPECT_EQ(openRoom(kPieces + 1), 0);
}

}  // namespace
}  // namespace pipfort::relay
