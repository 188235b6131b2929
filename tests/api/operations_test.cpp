/*
 * Checks the layer between typed calls and JSON messages without a server. Outgoing calls are read
 * back as text from the communicator's waiting requests, and incoming messages are raised on it by
 * hand, so subscribers and parsing errors show at once. The Reply and GameVariables tests need no
 * communicator and feed records directly to the readers. Throughout, a field of the wrong kind is
 * expected to throw instead of being converted.
 */
#include <gmock/gmock.h>

#include "api/modules/operation.h"
#include "api/parlo_api.h"
#include "api/parlo_api_room.h"
#include "engine/runtime/engine.h"
#include "engine/scene/object.h"
#include "net/session/parlo_communicator.h"
#include "net/session/parlo_communicator_request.h"

namespace pipfort {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Record Json(std::string_view text) {
    return ExpandoObject::FromJSONString(text);
}

// The communicator never logs in, so every request waits in its list, where it can be read.
class Facades : public testing::Test {
protected:
    // Needs at least one waiting request, since back() on an empty list is undefined.
    std::string LastRequest() const { return communicator.Requests().back()->Data()->ToJSONString(); }
    void Push(std::string_view json) { communicator.MessageReceived.Raise(Json(json), false); }

    SteppedClock clock;
    // The order of these members matters, as they are built from top to bottom: the engine takes
    // the clock, and both facades take the communicator.
    Engine engine{{clock}};
    ParloCommunicator& communicator = Object::Create("ParloCommunicator").Add<ParloCommunicator>();
    ParloApi api{communicator};
    ParloApiRoom room{communicator};
};

TEST_F(Facades, WriteTheTypeFirstTheActionLastAndLeaveEmptyOptionalsOut) {
    // Whether an empty value is written depends on the call: matchmaking keeps gameID 0 and an
    // empty region, while the leaderboard drops its 0 and false arguments.
    const std::pair<std::function<bool()>, std::string> cases[] = {
        {[&] {
             return api.Action().DeckReplace(0, {3, 1});
         },
         R"("kit/action.self","deckID":0,"deck":[3,1],"actionID":"deck.replace")"},
        {[&] { return api.Action().Self(""); }, R"("kit/action.self","actionID":"")"},
        {[&] { return api.UserAttr().Get("ratingLevel", std::nullopt, "fb", 0, ""); },
         R"("kit/attr.get","key":"ratingLevel","provider":"fb","userName":"")"},
        {[&] {
             return api.UserAttr().GetMulti({"a", "b"}, {}, {}, {}, 7, {});
         },
         R"("kit/attr.getMulti","keys":["a","b"],"userID":7)"},
        {[&] { return api.UserAttr().SetMulti({UserAttributeSetMulti(Json(R"({"key":"k","val":1})"))}); },
         R"("kit/attr.setMulti","data":[{"key":"k","val":1,"action":""}])"},
        {[&] { return api.Logic().Get(false); }, R"("kit/logic.get","noDump":false)"},
        {[&] { return api.Logic().IncVar("fb_login", 0, 0); }, R"("kit/logic.incVar","name":"fb_login")"},
        {[&] { return api.Leaderboard().Get("top", 10, 0, true, false, 0); },
         R"("kit/leaderboard.get","boardID":"top","minPlace":10,"getSelf":true)"},
        {[&] { return api.Matchmaking().Add("game", 0, false, false, ""); },
         R"("kit/matchmaking.add","typeID":"game","gameID":0,"isPvp":false,"isAds":false,"region":"")"},
        {[&] { return room.Room().GameMobDone(0, 42, true); },
         R"("kit/room.event","mobID":0,"userID":42,"isBoss":true,"actionID":"game.mobDone")"},
        {[&] { return room.User().Logout(); }, R"("kit/user.logout")"},
    };
    for (const auto& [send, expected] : cases) {
        ASSERT_TRUE(send()) << expected;
        // Compared as text, so the order of the fields counts too. The cases leave out the common
        // start: "kit/user.logout" stands for {"messageType":"kit/user.logout"}.
        EXPECT_EQ(LastRequest(), "{\"messageType\":" + expected + "}");
    }
}

TEST_F(Facades, RefuseWithoutCallingBackWhenNoRequestCanBeMade) {
    const auto never = [](const std::string&) { ADD_FAILURE(); };
    // Refused even before the communicator is disposed of, unlike the two calls below, which are
    // made after it.
    EXPECT_FALSE(api.Chat().Leave(never));
    communicator.Dispose();
    EXPECT_FALSE(api.Action().PveKeysBuy(never));
    EXPECT_FALSE(room.Room().GameWaveStart(never));
}

TEST_F(Facades, AttributesSendOnlyThroughTheirSettersAndOutliveTheirFacade) {
    auto replaced = std::make_unique<ParloApi>(communicator);
    const auto attributes = replaced->UserAttr().Attributes();
    // Update stores values that came from the server, so it must not send them back.
    attributes->Update({UserAttribute(Json(R"({"key":"deckID","val":1})"))});
    EXPECT_THAT(communicator.Requests(), IsEmpty());

    attributes->SetDeckID(2);
    EXPECT_EQ(LastRequest(), R"({"messageType":"kit/attr.set","key":"deckID","val":2})");

    replaced.reset();
    // With the facade gone the setter still changes the local value but sends nothing: the one
    // request counted below is the earlier deck id.
    attributes->SetAvatarID(4);
    EXPECT_EQ(attributes->avatarID, 4);
    EXPECT_EQ(communicator.Requests().size(), 1u);
}

TEST_F(Facades, RaiseEachPushWithItsFieldsInOrder) {
    testing::MockFunction<ParloApiModuleAction::PrivateInvitedHandler> invited;
    api.Action().PrivateInvited.Subscribe(invited.AsStdFunction());
    // The message lists its fields in the reverse order, so they must be matched by name. It has
    // no deck, which arrives as an empty list.
    EXPECT_CALL(invited, Call(5, 6, true, "Ann", List(), ElementsAre(3, 1), 70, 2));
    Push(R"({"type":"private.invited","level":2,"rating":70,"deckLevels":[3,1],"name":"Ann","isPvp":true,
             "gameID":6,"userID":5})");
    // Another type of push must not reach this handler, which is expected to be called exactly
    // once.
    Push(R"({"type":"private.accepted","userID":5})");

    EXPECT_THROW(Push(R"({"type":"private.invited","deck":3})"), MalformedMessage);
}

TEST_F(Facades, ReadOnlyTheListsOfAPushThatNobodyHears) {
    EXPECT_THROW(Push(R"({"type":"game.finish","users":[3]})"), MalformedMessage);
    EXPECT_THROW(Push(R"({"type":"private.invited","deckLevels":[null]})"), MalformedMessage);
    // Here users is not even a list, yet nothing may throw: without a subscriber this field is
    // left unread.
    EXPECT_NO_THROW(Push(R"({"type":"kit/matchmaking.start","users":3})"));
}

TEST(Reply, AnErrorAloneGivesEmptyArguments) {
    testing::MockFunction<ParloApiModuleAction::UserLevelRewardCallback> callback;
    // Fields missing beside the error still fill their arguments: no cards, and a chest that
    // reports itself absent.
    EXPECT_CALL(callback, Call("noConnection", IsEmpty(), testing::Property(&ChestReward::IsAbsent, true)));
    Reply(Channel::Session, Json(R"({"errorCode":"noConnection"})"))
        .Deliver(callback.AsStdFunction(), "errorCode", "cardRewards", "chestRewards");
}

TEST(Reply, OnTheServiceChannelFieldsStandUnderData) {
    // The error code is found at the top level, but muteTimeLeft is not, because other fields are
    // looked for under data.
    const Reply bare(Channel::Service, Json(R"({"t":"chat.say","errorCode":"muted","muteTimeLeft":3})"));
    EXPECT_EQ(bare.Read<std::string>("errorCode"), "muted");
    EXPECT_THROW(bare.Read<int>("muteTimeLeft"), MalformedMessage);

    const Reply clan(Channel::Service,
                     Json(R"({"data":{"good":["{\"id\":4}","null"],"raw":[{"id":4}],"cut":["{"]}})"));
    // JsonText marks a list whose elements are themselves JSON texts. The text "null" gives an
    // absent member and keeps its place, so the size is 2. Plain objects, cut-off text and a
    // missing field throw.
    const auto members = clan.Read<std::vector<UserInfo>>(JsonText{"good"});
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].id, 4);
    EXPECT_TRUE(members[1].IsAbsent());
    EXPECT_THROW(clan.Read<std::vector<UserInfo>>(JsonText{"raw"}), DataError);
    EXPECT_THROW(clan.Read<std::vector<UserInfo>>(JsonText{"cut"}), DataError);
    EXPECT_THROW(clan.Read<ClanInfo>(JsonText{"missing"}), DataError);
}

TEST(GameVariables, TakeOnlyValuesOfTheExactKind) {
    GameVariables variables;
    const auto store = [&](const char* key, const Value& val) {
        variables.Store(GameVariable(MakeRecord({{"key", key}, {"val", val}})));
    };
    store("spellPoints", 5);
    store("criticalChance", 0.25f);
    // An unknown key is passed over without an error.
    store("unknown", "anything");
    // The int 0 is refused although it would convert to float without loss.
    EXPECT_THROW(store("criticalChance", 0), MalformedMessage);
    for (const Value& wrong : {Value(6.0f), Value("6"), Value(int64_t{6}), Value()}) {
        EXPECT_THROW(store("spellPoints", wrong), MalformedMessage);
    }
    // The refused values must leave the earlier ones in place.
    EXPECT_EQ(variables.spellPoints, 5);
    EXPECT_EQ(variables.criticalChance, 0.25f);
}

}  // namespace
}  // namespace pipfort
