/*
 * Sends events through the analytics and attribution code and reads them back from the journal in
 * the player's profile folder, so the checks cover what was really written.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/runtime/preferences.h"
#include "services/analytics/analytics_tracker.h"
#include "services/analytics/attribution_manager.h"
#include "tests/support/device_test.h"
#include "tests/support/journal.h"

namespace pipfort {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;

struct Trackers : DeviceTest {
    Trackers() { Launch("player"); }

    std::vector<Json> Reported(const std::string& what) const {
        return JournalDetails(ProfileFolder("player"), what);
    }
};

// An event that supplies the key itself ends the static value for good: the third event carries no
// "dev" at all.
TEST_F(Trackers, StaticDataRidesAlongUntilAnEventGivesThatKeyItself) {
    AnalyticsTracker::SetStaticData("dev", false);
    AnalyticsTracker::TrackEvent("Step", Value(1));
    AnalyticsTracker::TrackEvent("Step", "dev", true);
    AnalyticsTracker::TrackEvent("Step", Value(3));
    EXPECT_THAT(Reported("Step"),
                ElementsAre(Json{{"dev", false}, {"value", 1}}, Json{{"dev", true}}, Json{{"value", 3}}));
}

// The events hold about 1,000,000 characters together, so staying below 300,000 bytes means that
// part of them is not kept.
TEST_F(Trackers, TheJournalStaysBounded) {
    for (int i = 0; i < 100; ++i) AnalyticsTracker::TrackEvent("Step", Value(std::string(10'000, 'x')));
    EXPECT_LT(ReadFile(ProfileFolder("player") + "/journal.jsonl").value().size(), 300'000u);
}

// The site is split into campaign and group: "Audience Network - Spring+Group A (123)" loses the
// part before the dash and the bracketed number, and gives "Spring" and "Group A", which win over
// the "campaign" key. A nested "attribution" object is read instead of the outer keys, so "late"
// is ignored. There "campaign_id" goes before "campaignid" and "creative" before "creativeid".
TEST_F(Trackers, AttributionDataBecomesOneEvent) {
    const struct {
        const char* data;
        std::vector<std::string> expected;  // Campaign id, campaign, creative and group; or no event.
    } deliveries[] = {
        {R"json({"campaign": "x", "site": "Audience Network - Spring+Group A (123)", "campaignid": 7})json",
         {"7", "Spring", "", "Group A"}},
        {R"json({"site": "Plain", "creative": "Video 1 (45)"})json", {"", "Plain", "Video 1", ""}},
        {R"({"attribution": {"campaign_id": "a", "campaignid": "b", "creative": "c", "creativeid": "d", "site": "e+f"}, "site": "late"})",
         {"a", "e", "c", "f"}},
        {R"({"attribution": {"site": 5}})", {}},
        {R"({"attribution": false, "campaign": "only"})", {}},
        {"[1]", {}},
        {"", {}},
    };
    for (const auto& [data, expected] : deliveries) {
        SCOPED_TRACE(data);
        // The journal keeps the events of earlier rounds, so only the growth in their number tells
        // whether this delivery made one.
        const std::size_t before = Reported("Attribution").size();
        auto& manager = Object::Create("AttributionManager").Add<AttributionManager>();
        manager.OnAttributionRecieve(data);
        manager.Owner().Destroy();

        const auto events = Reported("Attribution");
        ASSERT_EQ(events.size(), before + (expected.empty() ? 0 : 1));
        if (expected.empty()) continue;
        const Json& event = events.back();
        EXPECT_EQ((std::vector<std::string>{event["campaignId"], event["campaign"], event["creative"],
                                            event["group"]}),
                  expected);
        // The fallback "unset" equals none of the expected ids, so an id that was never stored
        // fails here.
        EXPECT_EQ(Preferences::GetString("AttributionCampaignID", "unset"), expected[0]);
    }
}

}  // namespace
}  // namespace pipfort
