// A member that sends the relay anything, beside a real client that hears whatever is passed on.
#include "tests/support/mischief.h"

#include "data/bytes.h"
#include "relay/wire.h"
#include "tests/relay/relay_fixture.h"
#include "tests/support/stepped_engine.h"

namespace pipfort::relay {
namespace {

class RelayMischief : public RelayTest {
protected:
    wire::Message AwkwardMessage() {
        using namespace wire;
        // Three in four of these numbers fall in 0 to 3, where the seats and object numbers of a
        // short match lie, so many messages meet something real.
        const auto small = [this] { return _chance.OneIn(4) ? _chance.AwkwardInt() : _chance.Between(0, 3); };
        const ViewId id{small(), small()};
        const std::string name = _chance.OneOf({"mob", "dice", "unknown", "Fire", "match", ""});
        const Array data{small(), _chance.AwkwardText(), _chance.AwkwardFloat()};
        const Properties properties{{_chance.AwkwardText(), data}};
        const RoomOptions options{.maxPlayers = static_cast<std::uint8_t>(small()),
                                  .playerTtlMs = small(),
                                  .emptyRoomTtlMs = small(),
                                  .properties = properties};
        const auto byte = static_cast<std::uint8_t>(small());
        return _chance.OneOf<Message>(
            {JoinLobby{}, EnterRoom{static_cast<EnterMode>(_chance.Between(0, 4)), name, options},
             EnterRoom{_chance.OneOf({EnterMode::Join, EnterMode::Rejoin}), "match"},
             LeaveRoom{_chance.OneIn(2)}, HandOver{small()}, ReplaceData{id, data},
             wire::Event{small(), small(), byte, data}, Call{small(), small(), id, byte, name, data},
             Spawn{id, _chance.OneIn(2), small(), name, data}, Despawn{id}, SetRoomProperties{properties},
             SetPlayerProperties{small(), properties}, LoadScene{name}});
    }

    // False when the relay has hung up.
    bool SendOne(RawPeer& peer) {
        std::optional<wire::Message> message = AwkwardMessage();
        // One in three is damaged in its encoded form and decoded again. If nothing comes of that,
        // message is empty and only the ping goes out.
        if (_chance.OneIn(3)) {
            // What does not decode is the decoder's own fuzzer's business.
            const std::string frame = _chance.Damage(std::string(AsText(wire::Encode(*message))));
            message = wire::Decode(AsBytes(frame));
        }
        // An older Pong left in the list would count as the answer to the new ping.
        peer.received.clear();
        if (message) peer.Send(*message);
        // The ping follows the message on the same socket, so its Pong shows that the relay got
        // past the message without hanging up.
        peer.Send(wire::Ping{});
        Await([&] { return peer.isClosed || peer.Received<wire::Pong>(); });
        return !peer.isClosed;
    }

    Mischief _chance;
};

TEST_F(RelayMischief, AnHonestMemberKeepsItsSeat) {
    const LogRecorder log;
    Member& honest = Connected();
    honest.client.CreateRoom("match", {.playerTtlMs = kUnlimitedTtl});
    Await([&] { return honest.client.InRoom(); });
    for (int round = 0; round < Mischief::Rounds(60); ++round) {
        RawPeer& peer = RawMember(wire::EnterMode::Join);
        // In about half the rounds the peer is made master, so that messages reserved for a master
        // are tried as well.
        if (_chance.OneIn(2)) {
            const Seat seat = peer.Received<wire::RoomEntered>()->seat;
            // RawMember waits for the peer's own entry, not for the honest client to hear of it,
            // and FindPlayer gives null until then.
            Await([&] { return honest.client.CurrentRoom()->FindPlayer(seat) != nullptr; });
            honest.client.SetMasterClient(*honest.client.CurrentRoom()->FindPlayer(seat));
        }
        for (int sent = 0; sent < 30 && SendOne(peer); ++sent) ASSERT_TRUE(honest.client.InRoom());
        peer.socket.reset();
        // The role must be back before the next round, since only the master can hand it on.
        Await([&] { return honest.client.IsMasterClient(); });
    }
    EXPECT_EQ(log.Exceptions(), 0);
}

}  // namespace
}  // namespace pipfort::relay
