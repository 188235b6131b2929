/*
 * Checks that a model read straight from a message map equals the one read from the same message
 * as JSON text. A sample goes through PlainJson to become text, both mappers read it, and the two
 * results must agree on whether reading succeeds and, if it does, on the JSON they write back. The
 * text mapper is the yardstick, so no expected models are spelled out, and a sample also passes
 * when both readers refuse it.
 */
#include "api/record_mapper.h"

#include <gmock/gmock.h>

#include "api/json_mapper.h"
#include "battle/records/match_models.h"
#include "data/bytes.h"
#include "services/match/invite_model.h"

namespace pipfort {
namespace {

// A message's plain JSON, as the server would have written it.
json_mapper::Json PlainJson(const Value& value) {
    // An empty handle tests false here and falls through to the later branches, so a null map or
    // list is not dereferenced.
    if (const Record record = value.AsRecord()) {
        json_mapper::Json object = json_mapper::Json::object();
        for (const auto& [key, member] : *record) object[key] = PlainJson(member);
        return object;
    }
    if (const List list = value.AsList()) {
        json_mapper::Json array = json_mapper::Json::array();
        for (const Value& element : *list) array.push_back(PlainJson(element));
        return array;
    }
    if (const auto* text = value.If<std::string>()) return *text;
    if (const auto* flag = value.If<bool>()) return *flag;
    // Numbers of every kind pass through double; a value that yields no number becomes JSON null.
    const auto number = value.To<double>();
    return number ? json_mapper::Json(*number) : json_mapper::Json();
}

// The record must read from the map exactly as from its text: alike, or not at all.
template <class Model>
void ExpectReadAsFromText(const Record& message) {
    const std::string text = PlainJson(message).dump();
    const std::optional<Model> fromText = json_mapper::Read<Model>(text);
    const std::optional<Model> fromMap = record_mapper::Read<Model>(message);
    // The assertion ends this sample on a mismatch, so below it a filled fromText guarantees a
    // filled fromMap.
    ASSERT_EQ(fromMap.has_value(), fromText.has_value()) << text;
    if (fromText) {
        EXPECT_EQ(json_mapper::Write(*fromMap), json_mapper::Write(*fromText)) << text;
    }
}

// Parses each text into a map first, so a sample must be JSON that FromJSONString accepts. The
// text mapper then reads what PlainJson makes of that map, not the literal itself.
template <class Model>
void ExpectReadAsFromText(std::initializer_list<const char*> texts) {
    for (const char* text : texts) ExpectReadAsFromText<Model>(ExpandoObject::FromJSONString(text));
}

// Besides well-formed messages, the samples put another kind where a field expects its own: a
// fraction for an ID, a number past 32 bits (4294967296 is 2^32), an object for a list, null for
// an element.
TEST(RecordMapper, ReadsEveryMatchModelAsItsTextWould) {
    ExpectReadAsFromText<MatchSettingsModel>({
        R"({"type":"kit/matchmaking.start","errorCode":"ok","roomID":12,"webSocket":"ws://h",
            "users":[{"id":3,"isPvp":true,"name":"Ann","wins":null,"rating":1500}],"stranger":{"a":[1,{}]}})",
        R"({"users":[{"name":5}]})",
        R"({"users":[{"name":true,"facebook":-2.5}]})",
        R"({"errorCode":5,"actionID":false})",
        R"({"roomID":2.5})",
        R"({"roomID":"12"})",
        R"({"roomID":4294967296})",
        R"({"roomID":true})",
        R"({"users":[{"isPvp":1}]})",
        R"({"users":{}})",
        R"({"users":[null]})",
        R"({"users":[{"wins":"3"}]})",
        R"({"host":[1]})",
        R"({"host":{}})",
        R"({"host":null,"users":null})",
    });
    ExpectReadAsFromText<RoomDataModel>({
        R"({"actionID":"game.join","state":7,"users":[{"id":-1,"deck":[4,1],"facebook":"{\"a\":1}"}]})",
        R"({"users":[{"deck":[null]}]})",
        R"({"users":[{"deck":[1.5]}]})",
        R"({"users":[{"deckLevels":7}]})",
    });
    ExpectReadAsFromText<RoomFinishModel>({R"({"users":[{"id":1,"isWin":true,"rating":10}]})"});
    ExpectReadAsFromText<GameFinishModel>({
        R"({"isWin":true,"rewards":null})",
        R"({"isWin":false,"rewards":[{"rating":3,"softMoney":50}],"users":[]})",
        R"({"rewards":[null]})",
        R"({"rewards":[[]]})",
    });
    ExpectReadAsFromText<InviteModel>({
        R"({"errorCode":"ok","userID":5,"deck":[1,2],"name":"Bo","_ts":1767000000,"isPvp":true})",
        R"({"_ts":1e15})",
        R"({"_ts":9.5})",
        R"({"deck":[null]})",
    });
}

// A map built in code can hold kinds that parsing cannot produce, such as bytes, floats and empty
// handles, so these samples are made with MakeRecord.
TEST(RecordMapper, TakesTheKindsThatNoTextHolds) {
    const auto bytes = std::make_shared<Bytes>();
    ExpectReadAsFromText<MatchSettingsModel>(
        MakeRecord({{"roomID", std::int64_t{7}}, {"port", 8.0f}, {"host", bytes}, {"webSocket", 0.25}}));
    ExpectReadAsFromText<MatchSettingsModel>(
        MakeRecord({{"users", MakeList({MakeRecord({{"name", 12}}), bytes})}}));
    ExpectReadAsFromText<MatchSettingsModel>(
        MakeRecord({{"users", MakeList({MakeRecord({{"name", bytes}})})}}));
    // Record() and List() are handles without a container, unlike the empty {} and [] of the
    // samples above.
    ExpectReadAsFromText<MatchSettingsModel>(MakeRecord({{"users", Record()}, {"host", List()}}));
}

}  // namespace
}  // namespace pipfort
