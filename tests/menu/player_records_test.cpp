// What other players' records are read as, whatever they hold.
#include "api/records/player_records.h"

#include <gmock/gmock.h>

#include "data/expando_object.h"
#include "menu/chat/chat_message_model.h"
#include "menu/leaderboards/leaderboard_record_model.h"
#include "popups/profile/profile_stats.h"

namespace pipfort {
namespace {

LeaderboardRecordModel BoardRecord(const std::string& info, float score = 0) {
    return {7, 1, score, info, ""};
}

TEST(LeaderboardRecordModel, ANameCannotBreakOutOfItsString) {
    // The text is valid JSON as it stands, so it must not be unescaped before parsing. Otherwise
    // the name would end after "a", and its remainder would supply a second id, 1.
    const auto record = BoardRecord(R"({"id":7,"name":"a\",\"id\":1,\"x\":\"\\","deck":[3,1]})");

    ASSERT_TRUE(record.deserializedInfo);
    EXPECT_EQ(record.deserializedInfo->name, R"(a","id":1,"x":"\)");
    EXPECT_EQ(record.deserializedInfo->id, 7);
    EXPECT_THAT(record.deserializedInfo->deck, testing::ElementsAre(3, 1));
    EXPECT_FALSE(record.deserializedInfo->avatarID);
    EXPECT_FALSE(record.deserializedCustomInfo);
}

TEST(LeaderboardRecordModel, AnEscapedTextIsUnescapedFirst) {
    // With its quotes escaped the text is no JSON until one level of escaping is removed. An
    // avatarID of 0 counts as present, false becomes text where text is expected, and a null deck
    // is accepted.
    const auto record =
        BoardRecord(R"({\"name\":\"\u042f\",\"avatarID\":0,\"avatarURL\":false,\"deck\":null})");

    ASSERT_TRUE(record.deserializedInfo);
    EXPECT_EQ(record.deserializedInfo->name, "Я");
    EXPECT_EQ(record.deserializedInfo->avatarID, 0);
    EXPECT_EQ(record.deserializedInfo->avatarURL, "false");
}

TEST(LeaderboardRecordModel, AnUnreadableTextCountsAsEmpty) {
    // 4294967303 is 2^32 + 7 and would pass for 7 if cut to 32 bits. One unfitting field rejects
    // the whole record, and info is emptied with it.
    for (const char* info :
         {"{", "[]", "null", "{\\", R"({"id":"7"})", R"({"id":4294967303})", R"({"deck":[[]]})"}) {
        const auto record = BoardRecord(info);
        EXPECT_FALSE(record.deserializedInfo) << info;
        EXPECT_EQ(record.info, "") << info;
    }
}

TEST(LeaderboardRecordModel, AScoreHasNoTrailingZeros) {
    EXPECT_EQ(BoardRecord("", 27).ScoreText(), "27");
    EXPECT_EQ(BoardRecord("", 12.5f).ScoreText(), "12.5");
    // A general float format with six digits would give 1.2e+06 here.
    EXPECT_EQ(BoardRecord("", 1200000).ScoreText(), "1200000");
}

TEST(ChatMessageInfo, IsReadOnlyFromAFittingObject) {
    // Unknown keys are skipped, whereas a known key with a value of the wrong type, such as the
    // rating below, rejects the object.
    const auto sender = ChatMessageInfo::Parse(R"({"name":"\"\\","criticalDamage":130,"unknown":{}})");
    ASSERT_TRUE(sender);
    EXPECT_EQ(sender->name, "\"\\");
    EXPECT_EQ(sender->criticalDamage, 130);

    for (const char* info : {"", "Ann", R"({"rating":[]})"})
        EXPECT_FALSE(ChatMessageInfo::Parse(info)) << info;
}

TEST(ProfileStats, AMissingOrNullAttributeIsZero) {
    const auto attribute = [](const char* key, const Value& value) {
        return UserAttribute(MakeRecord({{"key", key}, {"val", value}}));
    };
    // Numbers may come as text or as numbers. A null and an absent attribute, like pveMaxWave,
    // both read as zero.
    const auto stats =
        ProfileStats::Parse({attribute("rating", "12.5"), attribute("gameCount", 9),
                             attribute("ratingLevel", Value()), attribute("facebook", Value())});

    EXPECT_EQ(stats.rating, 12.5f);
    EXPECT_EQ(stats.gameCount, 9);
    EXPECT_EQ(stats.ratingLevel, 0);
    EXPECT_EQ(stats.pveMaxWave, 0);
    EXPECT_EQ(stats.facebook, "");
}

TEST(ProfileStats, TheWinRateRoundsHalvesToEven) {
    // 1 of 8 is 12.5 and goes down to 12, 3 of 8 is 37.5 and goes up to 38. Without games the rate
    // is 100.
    for (const auto& [wins, games, rate] : {std::array{0, 0, 100}, {7, 9, 78}, {1, 8, 12}, {3, 8, 38}}) {
        EXPECT_EQ((ProfileStats{.gameWinCount = wins, .gameCount = games}).WinRate(), rate)
            << wins << "/" << games;
    }
}

TEST(RatingScale, GivesEachLevelAnEqualShare) {
    // Three thresholds give three shares of 33.33. A rating of 200 is halfway from 100 to 300:
    // 66.67 + 16.67 = 83.33. Ratings beyond the ends are held at 0 and 100.
    for (const auto& [rating, value] :
         {std::array{-5.f, 0.f}, {0, 0}, {50, 50}, {200, 83.33f}, {9000, 100}}) {
        EXPECT_NEAR(RatingScaleValue(rating, {0, 100, 300}), value, 0.01) << rating;
    }
}

}  // namespace

}  // namespace pipfort
