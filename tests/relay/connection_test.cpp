/*
 * Runs relay clients and raw peers against a relay in the same process, on a clock that the tests
 * move. Each member writes its notices to heard, and the tests compare that list to check both
 * their order and that none comes twice. Settle, Pass and Await let both sides work, while RawPeer
 * sends frames that the client itself would not.
 */
#include "relay/wire.h"
#include "tests/relay/relay_fixture.h"

namespace pipfort::relay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using RelayConnection = RelayTest;

TEST_F(RelayConnection, ReachesTheLobbyOnlyWhenAskedAndFollowsTheRelaysClockAcrossItsWrap) {
    Member& ann = Connected();
    Settle();
    EXPECT_EQ(ann.client.State(), ClientState::Connected);
    EXPECT_THAT(ann.client.CloudRegion(), testing::Not(IsEmpty()));
    EXPECT_THAT(ann.client.BestRegionSummary(), StartsWith(ann.client.CloudRegion() + ";"));

    ASSERT_TRUE(ann.client.JoinLobby());
    Await(ann, "lobby");
    EXPECT_GT(ann.client.Now(), 0);
    Pass(60);
    EXPECT_TRUE(ann.client.InLobby());
    // The clock starts less than a minute before its wrap, so a later time is now the smaller
    // number. Times must be compared with MillisecondsBetween, not with a plain less-than.
    EXPECT_LT(ann.client.Now(), 0);
    EXPECT_NEAR(MillisecondsBetween(ann.client.Now(), ToServerTime(_serverClock.Seconds())), 0, 2);
}

TEST_F(RelayConnection, AFailedConnectGivesOneNoticeAndNeverAtOnce) {
    // The first two accounts are refused for their user id: one carries another account's, the
    // other its own with a plus sign in front.
    ConnectSettings borrowed = NewAccount();
    borrowed.userId = NewAccount().userId;
    ConnectSettings respelt = NewAccount();
    respelt.userId.insert(0, "+");
    ConnectSettings nowhere = NewAccount();
    nowhere.url = "ws://127.0.0.1:1/relay";
    const std::tuple<ConnectSettings, const char*, std::string> cases[] = {
        {borrowed, "", "AuthenticationFailed"},
        {respelt, "", "AuthenticationFailed"},
        {NewAccount(), "moon", "UnknownRegion"},
        {nowhere, "", "ConnectFailed"}};
    for (const auto& [settings, region, cause] : cases) {
        Member& member = NewMember(settings);
        member.client.SetFixedRegion(region);
        member.client.Connect(settings);
        Settle();
        // Connect reports nothing yet, not even for the address where no server answers, so a
        // caller can finish its own work before the notice.
        EXPECT_THAT(member.heard, IsEmpty());
        Pass(15);
        EXPECT_THAT(member.heard, ElementsAre("disconnected " + cause));
        EXPECT_FALSE(member.client.IsConnected());
    }
}

TEST_F(RelayConnection, ADisconnectFlushesWhatWasSentAndGivesOneNotice) {
    auto [ann, bob] = Pair();
    bob.client.SendEvent(25);
    bob.client.Disconnect();
    bob.client.Disconnect();
    // Neither call to Disconnect gives its notice from within, and the second adds none later.
    // From here on sends return false.
    EXPECT_THAT(bob.heard, IsEmpty());
    EXPECT_FALSE(bob.client.SendEvent(4));
    EXPECT_FALSE(bob.client.SetLocalPlayerProperties({{"data", 1}}));
    Await(ann, "2 inactive");
    // The event arrives before the sender turns inactive, so it was flushed ahead of the close.
    EXPECT_THAT(ann.heard, ElementsAre("event 25 from 2", "2 inactive"));
    EXPECT_THAT(bob.heard, ElementsAre("disconnected ByClient"));
}

TEST_F(RelayConnection, TheRelayDropsASilentPeer) {
    RawPeer& silent = RawMember(wire::EnterMode::Create);
    Member& bob = Connected();
    bob.client.JoinRoom("match");
    Pass(10);
    EXPECT_THAT(bob.heard, ElementsAre("joined"));
    Pass(10);
    // The silent peer made the room and was its master, so dropping it also hands that role to
    // player 2. The limit lies between ten and twenty seconds.
    EXPECT_THAT(bob.heard, ElementsAre("joined", "1 inactive", "master 2 me"));
    EXPECT_TRUE(silent.isClosed);
}

TEST_F(RelayConnection, TheClientGivesUpOnASilentRelayButNotAfterOneLongFrame) {
    Member& ann = Connected();
    // An hour that passes within one frame says nothing about the relay, so it must not count as
    // silence.
    _clock.Advance(3600);
    Settle();
    EXPECT_THAT(ann.heard, IsEmpty());

    // The server lives on this thread's event loop, so without it the socket stays open and mute.
    for (int second = 0; second < 15; ++second) {
        _clock.Advance(1);
        _engine.RunFrame();
    }
    EXPECT_THAT(ann.heard, ElementsAre("disconnected Timeout"));
}

TEST_F(RelayConnection, TheRelayClosesOnWhatNoClientMaySend) {
    const auto expectClosed = [&](RawPeer& peer, const Bytes& frame) {
        peer.socket->SendBinary(frame);
        Await([&] { return peer.isClosed; });
        ASSERT_TRUE(peer.Received<wire::Goodbye>());
        EXPECT_EQ(peer.Received<wire::Goodbye>()->cause, DisconnectCause::ProtocolError);
    };
    expectClosed(OpenRaw(), {0xde, 0xad});
    expectClosed(OpenRaw(), wire::Encode(wire::EnterRoom{wire::EnterMode::Create, "no login"}));

    Member& ann = Connected();
    ann.client.CreateRoom("match", {});
    Await(ann, "joined");
    expectClosed(RawMember(wire::EnterMode::Join), wire::Encode(wire::MasterChanged{2}));
    // The payload alone fills the largest frame allowed, so with its header the frame is too long.
    expectClosed(RawMember(wire::EnterMode::Join),
                 wire::Encode(wire::Event{.payload = Bytes(wire::kMaxFrameBytes)}));
    Await(ann, "3 gone");
    // Peers closed for a protocol error are gone, not inactive as after a disconnect, and the
    // second gets number 3 because 2 is not given out again.
    EXPECT_THAT(ann.heard, ElementsAre("joined", "2 entered", "2 gone", "3 entered", "3 gone"));
}

TEST_F(RelayConnection, OfflineModeIsAOnePlayerRoomWithoutAServer) {
    Member& ann = NewMember({});
    ann.client.SetOfflineMode(true);
    ASSERT_TRUE(ann.client.JoinOrCreateRoom("-17", kMatchRoom));
    // Even with no server to wait for, the joined notice does not come from within the call.
    EXPECT_THAT(ann.heard, IsEmpty());
    Await(ann, "joined");
    ASSERT_TRUE(ann.client.InstantiateRoomObject("mob", {1}));
    ann.View(1)->Call("Fire", Recipients::All, {7});
    ann.client.SendEvent(4);
    // Thirty seconds are twice what made an online client give up on a silent relay, and offline
    // they bring no timeout.
    Pass(30);
    ann.client.LeaveRoom(true);
    Await(ann, "left");
    EXPECT_THAT(ann.heard, ElementsAre("joined", "made 1 own", "fire 1.0 shot 7", "left", "connected"));
    EXPECT_EQ(_server.Get().WebSocketTraffic().opened, 0u);
}

}  // namespace
}  // namespace pipfort::relay
