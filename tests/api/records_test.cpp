/*
 * Checks how server messages become typed records: what is converted, what falls back to a default
 * and what raises MalformedMessage. The tests parse JSON text into a map, build a record or model
 * from it and read the fields, or write the record back to a map and compare keys, kinds or text.
 * Strictness depends on the place: RoomJoinUser converts its scalars leniently, while list
 * elements, the notify model and the attribute update refuse values that do not fit.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "api/malformed_message.h"
#include "api/profile/user_attributes.h"
#include "api/records/logic_records.h"
#include "api/records/match_records.h"
#include "api/records/player_records.h"
#include "api/records/reward_records.h"
#include "api/records/server_notify_model.h"
#include "api/records/social_records.h"
#include "data/expando_object.h"

namespace pipfort {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Record RecordOf(std::string_view text) {
    return ExpandoObject::FromJSONString(text);
}

// Makes one key/val attribute per member, in the order in which the map is walked.
// StopsAtAValueThatDoesNotFit relies on that being the written order.
std::vector<UserAttribute> Attributes(std::string_view json) {
    std::vector<UserAttribute> attributes;
    // Kept in a local so that the map outlives the loop; the handle returned by RecordOf is a
    // temporary.
    const Record map = RecordOf(json);
    for (const auto& [key, val] : *map) attributes.emplace_back(MakeRecord({{"key", key}, {"val", val}}));
    return attributes;
}

// A fraction is cut off (2.5 gives 2), numeric text is parsed, and text that is no number gives 0.
// A number in place of a list gives an empty list, and null gives an empty string.
TEST(ServerRecord, ConvertsScalarsAndFallsBackToZero) {
    const RoomJoinUser user(
        RecordOf(R"({"id":2.5,"name":5,"isOwner":"TRUE","hp":"12","level":"high","deck":[1,2,3],
                                     "deckLevels":7,"region":null})"));
    EXPECT_EQ(user.id, 2);
    EXPECT_EQ(user.name, "5");
    EXPECT_TRUE(user.isOwner);
    EXPECT_EQ(user.hp, 12);
    EXPECT_EQ(user.level, 0);
    EXPECT_THAT(user.deck, ElementsAre(1, 2, 3));
    EXPECT_THAT(user.deckLevels, IsEmpty());
    EXPECT_EQ(user.region, "");
}

// List elements get none of the leniency of scalars: 1.0 is refused although it is whole, and
// 4294967296 because it exceeds 32 bits. One bad element fails the whole record.
TEST(ServerRecord, RefusesListElementsOfAnotherKind) {
    for (const char* json :
         {R"({"deck":[1.0]})", R"({"deck":["1"]})", R"({"deck":[null]})", R"({"deck":[4294967296]})"}) {
        EXPECT_THROW(RoomJoinUser{RecordOf(json)}, MalformedMessage) << json;
    }
    for (const char* json :
         {R"({"node":{"tags":[1]}})", R"({"node":{"results":["x"]}})", R"({"node":{"vars":[[]]}})"}) {
        EXPECT_THROW(UserLogicTree{RecordOf(json)}, MalformedMessage) << json;
    }
}

// A null element keeps its place in the list as an absent record, so the reward with ID 3 stays at
// index 1.
TEST(ServerRecord, KeepsAbsentApartFromEmpty) {
    const ChestReward chest(RecordOf(R"({"rewards":[null,{"id":3}]})"));
    ASSERT_EQ(chest.rewards.size(), 2u);
    EXPECT_TRUE(chest.rewards[0].IsAbsent());
    EXPECT_FALSE(chest.rewards[1].IsAbsent());
    EXPECT_EQ(chest.rewards[1].id, 3);

    // A nested record of the wrong kind counts as absent instead of throwing.
    EXPECT_TRUE(UserLogicTree(RecordOf(R"({"node":4})")).node.IsAbsent());
    EXPECT_THAT(UserLogicNode(RecordOf(R"({"tags":["a",null]})")).tags, ElementsAre("a", std::nullopt));

    // Only the list shows the difference in the output: built from null it is written as null,
    // built from {} as []. The scalars are written with their defaults in both cases.
    EXPECT_EQ(ChestReward(nullptr).ConvertToExpandoObject()->ToJSONString(),
              R"({"type":"","id":0,"rewards":null,"softMoney":0,"hardMoney":0})");
    EXPECT_EQ(ChestReward(RecordOf("{}")).ConvertToExpandoObject()->ToJSONString(),
              R"({"type":"","id":0,"rewards":[],"softMoney":0,"hardMoney":0})");
}

// Fields missing from the input are written too. Each leaves in the kind of its field, not of its
// input: score 7 becomes a float, and the text "2" becomes the integer 2.
TEST(ServerRecord, WritesItsFieldsInOrderAndInTheirOwnKinds) {
    const Record row = LeaderboardRecord(RecordOf(R"({"score":7,"place":"2"})")).ConvertToExpandoObject();
    EXPECT_THAT(row->Keys(), ElementsAre("id", "place", "score", "info", "customInfo"));
    EXPECT_EQ(row->Get("score"), Value(7.0f));
    EXPECT_EQ(row->Get("place"), Value(2));

    // The nested node is stored as the record object itself, which is why it is read back with
    // AsObject.
    const Record tree = UserLogicTree(RecordOf(R"({"node":{"name":"day_2"}})")).ConvertToExpandoObject();
    ASSERT_TRUE(tree->Get("node").AsObject<UserLogicNode>());
    EXPECT_EQ(tree->Get("node").AsObject<UserLogicNode>()->name, "day_2");
}

// A null type and the unknown key "other" are accepted, but a text ID or an object as type throws.
TEST(ServerNotifyModel, MapsNestedEntriesAndRefusesWrongKinds) {
    const auto model = MapServerNotifyModel(*RecordOf(
        R"({"other":[],"serverNotify":[{"treeID":1,"type":null,"results":[{"rewards":[{"amount":4}]}]}]})"));
    EXPECT_EQ(model.serverNotify.at(0).treeID, 1);
    EXPECT_EQ(model.serverNotify.at(0).results.at(0).rewards.at(0).amount, 4);

    for (const char* json : {R"({"serverNotify":3})", R"({"serverNotify":[3]})",
                             R"({"serverNotify":[{"id":"x"}]})", R"({"serverNotify":[{"type":{}}]})"}) {
        EXPECT_THROW(MapServerNotifyModel(*RecordOf(json)), MalformedMessage) << json;
    }
}

// The second update goes over the first. Null or a wrong kind resets a field (softMoney to 0,
// deck1 to empty), while pveKeys stays 3 because keys are case-sensitive and "PveKeys" does not
// match it.
TEST(UserAttributes, ConvertsWhatItIsGivenAndKeepsTheRest) {
    UserAttributes attributes;
    attributes.Update(Attributes(R"({"pveKeys":3,"softMoney":9,"deck1":[1],"facebook":"x"})"));
    attributes.Update(
        Attributes(R"({"gameCount":"7","rating":12.5,"ratingRecord":13.5,"pvpVipMode":true,"softMoney":null,
                                     "deck0":[5,4],"deck1":8,"facebook":null,"PveKeys":1})"));
    EXPECT_EQ(attributes.gameCount, 7);
    // Halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14. Truncation would give 13
    // for the second, rounding up 13 for the first.
    EXPECT_EQ(attributes.rating, 12);
    EXPECT_EQ(attributes.ratingRecord, 14);
    EXPECT_EQ(attributes.pvpVipMode, 1);
    EXPECT_EQ(attributes.softMoney, 0);
    EXPECT_THAT(attributes.deck0, ElementsAre(5, 4));
    EXPECT_THAT(attributes.deck1, IsEmpty());
    EXPECT_EQ(attributes.facebook, "");
    EXPECT_EQ(attributes.pveKeys, 3);
}

// Entries are applied one by one with no rollback: deckID, before the bad entry, keeps its new
// value, and pveKeys, after it, is not reached.
TEST(UserAttributes, StopsAtAValueThatDoesNotFit) {
    for (const char* entry :
         {R"("rating":"1.5")", R"("rating":4294967296)", R"("rating":[1])", R"("deck1":[1,"2"])"}) {
        UserAttributes attributes;
        // Doubled braces are fmt's escape for literal ones; the single pair in the middle takes
        // the entry.
        EXPECT_THROW(attributes.Update(Attributes(fmt::format(R"({{"deckID":2,{},"pveKeys":3}})", entry))),
                     MalformedMessage)
            << entry;
        EXPECT_EQ(attributes.deckID, 2);
        EXPECT_EQ(attributes.pveKeys, 0);
    }
}

}  // namespace
}  // namespace pipfort
