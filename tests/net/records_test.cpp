/*
 * Checks the records that networking code passes around: configuration text, masked log output,
 * social profiles and analytics calls. Most tests feed in a small record or text and compare what
 * comes out, down to key order and spelling. The analytics test instead puts a recording tracker
 * behind the static interface and watches when calls reach it, which depends on the tracker's
 * state and on frames.
 */
#include "data/data_error.h"
#include "data/expando_object.h"
#include "net/analytics.h"
#include "net/i_analytics_tracker.h"
#include "net/net_log.h"
#include "net/parlo_config.h"
#include "net/social/social_user_profile.h"
#include "tests/support/device_test.h"

namespace pipfort {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using ConfigTest = DeviceTest;

TEST_F(ConfigTest, ABadTextChangesNothingAndItsErrorDoesNotQuoteTheKey) {
    ParloConfig::InitFromJSON(R"({"client_key": 12, "tables_path": ["first", "second"]})");
    // The text breaks off inside the list, after the key has been read, so a message quoting the
    // text before the error would reveal it.
    EXPECT_THAT([] { ParloConfig::InitFromJSON(R"({"client_key": "client-secret", "tables_path": [})"); },
                testing::ThrowsMessage<DataError>(AllOf(HasSubstr("position"), Not(HasSubstr("secret")))));
    // The values of the first text are still in place; its numeric key is read as the string "12".
    EXPECT_EQ(ParloConfig::Instance().ClientKey(), "12");
    EXPECT_EQ(ParloConfig::Instance().GetTablesPath(), "first");

    // Unlike broken text, "null" is accepted and replaces the configuration, leaving no tables
    // path.
    ParloConfig::InitFromJSON("null");
    EXPECT_EQ(ParloConfig::Instance().GetTablesPath(), std::nullopt);
    EXPECT_THAT(ExpandoObject::FromJSONString(ParloConfig::Instance().AppInfo())->Keys(),
                ElementsAre("identifier", "version", "platform"));
}

TEST(MaskedJsonTest, MasksCredentialsAtAnyDepthAndLeavesTheRecordAlone) {
    const Record nested = MakeRecord({{"receipt", "secret"}, {"name", "Ann"}});
    const Record record =
        MakeRecord({{"messageType", "auth/user.register"}, {"name", "secret"}, {"list", MakeList({nested})}});

    // The outer "name" is hidden but the nested one is not, so the key alone does not decide.
    // "receipt" is hidden even inside a list.
    EXPECT_THAT(MaskedJson(record), AllOf(HasSubstr("Ann"), Not(HasSubstr("secret"))));
    EXPECT_EQ(nested->SafeGetString("receipt"), "secret");
}

TEST(SocialUserProfileTest, SurvivesItsJsonAndReadsTheOtherSpellings) {
    FacebookUserProfile fetched("7", "FB");
    fetched.FirstName = "Ann";
    fetched.PhotoSmallURL = "http://photos/7";
    const auto read = SocialUserProfile::FromJSON(fetched.ToJSONString(true));

    EXPECT_TRUE(read->Equals(fetched));
    EXPECT_EQ(read->ToJSONString(true), fetched.ToJSONString(true));
    EXPECT_THAT(read->ToObject(true)->Keys(),
                ElementsAre("id", "networktype", "first_name", "last_name", "photo_small", "photo_medium",
                            "link", "gender", "online", "invitable"));
    // The short form is not preserved by the round trip: it has 4 keys before and 6 after,
    // although `Equals` and the full form see no difference.
    EXPECT_EQ(fetched.ToObject(false)->Count(), 4);
    EXPECT_EQ(read->ToObject(false)->Count(), 6);

    // A lower-case network and a numeric id become "VK42". For "tw" the network part is "__", and
    // a null text adds an empty id to that.
    EXPECT_EQ(SocialUserProfile::FromJSON(R"({"nt": "vk", "networkid": 42})")->CombinedUserID(), "VK42");
    EXPECT_EQ(SocialUserProfile::FromJSON(R"({"id": "1", "netid": "tw", "gender": "x"})")->CombinedUserID(),
              "__1");
    EXPECT_EQ(SocialUserProfile::FromJSON("null")->CombinedUserID(), "__");
}

// Keeps the calls in arrival order. Properties and events are noted by name alone, so equal names
// could not be told apart.
struct RecordingTracker : IAnalyticsTracker {
    bool IsInitialized() const override { return initialized; }
    void SetUserId(const std::string& userId) override { calls.push_back("user " + userId); }
    void SetUserProperty(const std::string& name, const Value&) override { calls.push_back(name); }
    void TrackEvent(const std::string& name, const Record&) override { calls.push_back(name); }

    bool initialized = false;
    std::vector<std::string> calls;
};

using ConnectionAnalyticsTest = DeviceTest;

TEST_F(ConnectionAnalyticsTest, OnlyTheUserIdWaitsForTheTrackerAndEventsComeWithTheFrame) {
    const auto tracker = std::make_shared<RecordingTracker>();
    Analytics::SetTracker(tracker);
    Analytics::SetUserId("7");
    Analytics::TrackEvent("too early", MakeRecord());

    tracker->initialized = true;
    Analytics::TrackEvent("first", MakeRecord());
    Analytics::TrackEvent("second", 2);
    // The user id set earlier has arrived without a frame, whereas the event tracked before
    // initialization is lost and the two later ones wait for the frame.
    EXPECT_THAT(tracker->calls, ElementsAre("user 7"));
    engine->RunFrame();
    EXPECT_THAT(tracker->calls, ElementsAre("user 7", "first", "second"));
    // The tracker was installed through a static call, so it is removed here instead of staying
    // for later tests.
    Analytics::SetTracker(nullptr);
}

}  // namespace
}  // namespace pipfort
