/*
 * Checks who may make, call and destroy networked objects, and what the other members then see.
 * The tests act on one client and compare the ordered heard lists; where a sender must break the
 * rules, a raw peer takes its place. The number that starts an object's data identifies it:
 * View(5) finds it and "made 5" reports it. The scene tests at the end check that objects wait for
 * the room's scene.
 */
#include "engine/scene/scene_manager.h"
#include "tests/relay/relay_fixture.h"

namespace pipfort::relay {
namespace {

using testing::ElementsAre;

using RelayObjects = RelayTest;

TEST_F(RelayObjects, EverythingOneMemberSendsRunsAtOnceThereAndInOrderElsewhere) {
    auto [ann, bob] = Pair();
    ann.client.SendEvent(1);
    Object* die = ann.client.Instantiate("die", {5});
    EXPECT_FALSE(ann.client.Instantiate("unknown", {6}));
    ann.client.SetRoomProperties({{"id", 1}});
    ann.View(5)->Call("Fire", Recipients::All, {1}, 28);
    // The handler takes an int, so this payload never reaches it on the other side, while the next
    // call to the same part does.
    ann.View(5)->Call("Fire", Recipients::Others, {"not a number"}, 3);
    ann.View(5)->Call("Fire", Recipients::Others, {2}, 3);
    ann.client.Destroy(*die);
    ann.client.SendEvent(2);
    EXPECT_THAT(ann.heard, ElementsAre("made 5 own", "fire 5.28 shot 1", "destroyed die"));
    Await(bob, "event 2 from 1");
    EXPECT_THAT(bob.heard, ElementsAre("event 1 from 1", "made 5", "room set id", "fire 5.28 shot 1",
                                       "fire 5.3 shot 2", "destroyed die", "event 2 from 1"));
}

TEST_F(RelayObjects, DiceBelongToTheirCreatorAndRoomObjectsToWhoeverIsMaster) {
    auto [ann, bob] = Pair();
    ann.client.Instantiate("die", {1});
    ann.client.InstantiateRoomObject("mob", {2});
    EXPECT_FALSE(bob.client.InstantiateRoomObject("mob", {3}));
    Settle();
    EXPECT_FALSE(bob.client.Destroy(bob.View(2)->Owner()));

    ann.client.SetMasterClient(*ann.client.OtherPlayers()[0]);
    Settle();
    // Room objects go with the role and not with their maker: ann made mob 2 but cannot destroy it
    // once bob is master.
    EXPECT_FALSE(ann.client.Destroy(ann.View(2)->Owner()));
    EXPECT_FALSE(bob.client.Destroy(bob.View(1)->Owner()));
    EXPECT_TRUE(bob.client.Destroy(bob.View(2)->Owner()));
    Settle();
    EXPECT_TRUE(ann.View(1));
    EXPECT_FALSE(ann.View(2));
}

TEST_F(RelayObjects, APooledObjectIsDeafToMessagesForItsEarlierIdentity) {
    auto [ann, bob] = Pair();
    ann.client.InstantiateRoomObject("mob", {1});
    Settle();
    // As when a mob reaches the end of its path on this client first.
    Object& reused = bob.View(1)->Owner();
    // For TokenPool an inactive mob is free, so the next spawn of that name on this client reuses
    // the same object.
    reused.SetActive(false);
    bob.heard.clear();

    ann.client.InstantiateRoomObject("mob", {2});
    // This call and the destroy are still meant for mob 1. They reach bob when his object already
    // stands for mob 2, and neither may touch it.
    ann.View(1)->Call("Fire", Recipients::Others, {1});
    ann.client.Destroy(ann.View(1)->Owner());
    Settle();
    EXPECT_THAT(bob.heard, ElementsAre("made 2"));
    EXPECT_EQ(bob.View(2), reused.Get<NetworkView>());
}

TEST_F(RelayObjects, TheRelayStampsTheSenderAndIgnoresWhatIsNotTheSendersToDo) {
    Member& ann = Connected();
    ann.client.CreateRoom("match", kMatchRoom);
    Await(ann, "joined");
    ann.client.Instantiate("die", {1});
    ann.client.InstantiateRoomObject("mob", {2});
    RawPeer& eve = RawMember(wire::EnterMode::Join);
    Await(ann, "2 entered");
    ann.heard.clear();

    eve.Send(wire::Despawn{ann.View(1)->Id()});
    eve.Send(wire::Despawn{ann.View(2)->Id()});
    eve.Send(wire::Spawn{.id = {2, 1}, .isRoomObject = true, .templateName = "mob", .data = {3}});
    // The id claims seat 1, but the relay goes by the real sender, as it does for the properties
    // and the event below: ann hears "2 set data" and "event 9 from 2".
    eve.Send(wire::Spawn{.id = {1, 2}, .templateName = "die", .data = {4}});
    eve.Send(wire::HandOver{2});
    eve.Send(wire::LoadScene{"Battle"});
    eve.Send(wire::SetPlayerProperties{1, {{"data", 0}}});
    eve.Send(wire::Event{.sender = 1, .code = 9});
    Await(ann, "event 9 from 2");
    EXPECT_THAT(ann.heard, ElementsAre("made 4", "2 set data", "event 9 from 2"));
}

TEST_F(RelayObjects, ARejoinerGetsTheLiveObjectsAsTheyWereSentAndGoesOnNumberingItsOwn) {
    auto [ann, bob] = Pair();
    bob.client.Instantiate("die", {1});
    const ServerTime sentAt = bob.View(1)->SentTime();
    Pass(3);
    ann.client.InstantiateRoomObject("mob", {2});
    ann.client.Destroy(*ann.client.Instantiate("die", {3}));
    Settle();
    bob.client.Instantiate("die", {4});
    // Changes what a replay will carry and not ann's copy: the rejoiner gets "made 40", while ann
    // still finds the object under 4.
    ASSERT_TRUE(bob.View(4)->ReplaceData({40}));
    bob.client.Disconnect();
    Settle();

    Member& back = Connected(bob.settings);
    back.client.RejoinRoom("match");
    Settle();
    EXPECT_THAT(back.heard, ElementsAre("joined", "made 1 own", "made 2", "made 40 own"));
    EXPECT_EQ(back.View(1)->SentTime(), sentAt);

    // Were numbering to start over, this die could take the id of an earlier one, and destroying
    // die 1 could hit the wrong object.
    back.client.Instantiate("die", {5});
    back.client.Destroy(back.View(1)->Owner());
    Settle();
    EXPECT_TRUE(ann.View(4) && ann.View(5));
    EXPECT_FALSE(ann.View(1));
}

// One engine has one active scene, so the other member in these is a raw peer.
class RelayScenes : public RelayTest, public Tracked {
protected:
    void RecordLoads(Member& member) {
        SceneManager::Loaded().Subscribe(
            this, [&member](const Scene& scene) { member.heard.push_back(scene.name); });
    }
};

TEST_F(RelayScenes, AMemberFollowsTheMasterAndGetsWhatWasHeldInTheFrameOfTheLoad) {
    RawPeer& master = RawMember(wire::EnterMode::Create);
    Member& bob = Connected();
    RecordLoads(bob);
    bob.client.JoinRoom("match");
    Await(bob, "joined");

    bob.client.SetDispatchPaused(true);
    master.Send(wire::LoadScene{"Battle"});
    master.Send(wire::Spawn{.id = {1, 1}, .templateName = "die", .data = {1}});
    // Battle is already on its way, so the repeat must not load it again; a second "Battle" or a
    // lost die would show that.
    master.Send(wire::LoadScene{"Battle"});
    master.Send(wire::Event{.code = 7});
    // Settle counts messages received by the sockets, so it can finish while dispatch is paused.
    Settle();
    EXPECT_THAT(bob.heard, ElementsAre("joined"));
    bob.client.SetDispatchPaused(false);
    Await(bob, "Battle");
    EXPECT_THAT(bob.heard, ElementsAre("joined", "Battle", "made 1", "event 7 from 1"));
    Settle();
    EXPECT_TRUE(bob.View(1));
}

TEST_F(RelayScenes, TheReplayWaitsForTheSceneWhetherTheRejoinerIsMasterOrNot) {
    Member& ann = Connected();
    ann.client.CreateRoom("match", kMatchRoom);
    Await(ann, "joined");
    RecordLoads(ann);
    ann.client.LoadRoomScene("Battle");
    Await(ann, "Battle");
    ann.client.Instantiate("die", {1});

    const auto leaveAndRejoin = [&] {
        ann.client.LeaveRoom(true);
        SceneManager::Load("Menu");
        Await(ann, "Menu");
        Settle();
        ann.heard.clear();
        ann.client.RejoinRoom("match");
        Settle();
    };
    // Alone in the room, ann comes back as master and nobody loads for her, so the die is held
    // until she loads Battle herself.
    leaveAndRejoin();
    EXPECT_THAT(ann.heard, ElementsAre("joined"));
    ann.client.LoadRoomScene("Battle");
    Await(ann, "Battle");
    EXPECT_THAT(ann.heard, ElementsAre("joined", "Battle", "made 1 own"));

    // This peer becomes master when ann leaves, so this time she follows the room's scene without
    // a call of her own.
    RawMember(wire::EnterMode::Join);
    leaveAndRejoin();
    Await(ann, "Battle");
    EXPECT_THAT(ann.heard, ElementsAre("joined", "Battle", "made 1 own"));
}

}  // namespace
}  // namespace pipfort::relay
