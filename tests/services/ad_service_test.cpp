/*
 * Plays sandbox ads through the ad service on stepped frames, and judges the result by the ad
 * screen, the number of rewards and the number of attribution events.
 */
#include "services/ads/ad_service.h"

#include <gmock/gmock.h>

#include "platform/attribution_events.h"
#include "platform/desktop/sandbox_ads.h"
#include "platform/facility.h"
#include "tests/support/ui_harness.h"

namespace pipfort {
namespace {

struct CountedEvents : platform::AttributionEvents {
    void SendEvent(const std::string& /*name*/, const Properties& /*properties*/) override { ++count; }
    int count = 0;
};

struct Ads : testing::Test, UiHarness {
    void Pass(double seconds) {
        for (double passed = 0; passed < seconds; passed += kFrame) RunFrame();
    }
    static Object* Screen() {
        for (const Ref<Object>& root : Object::Roots()) {
            if (root->Name() == "AdScreen") return root.Get();
        }
        return nullptr;
    }

    // Members are built in this order and destroyed in reverse, so both installed facilities exist
    // for the service's whole life.
    platform::Installed<platform::AttributionEvents, CountedEvents> events;
    platform::Installed<platform::Ads, platform::SandboxAds> ads;
    AdService service;
};

TEST_F(Ads, AVideoPaysOnlyWhenItIsReadyAndWatchedToItsEnd) {
    int rewards = 0;
    const auto show = [&] {
        service.ShowRewarded([&] { ++rewards; });
        Pass(1);
    };
    // The first request finds no video ready and shows nothing; by the next, a second later, there
    // is one.
    show();
    EXPECT_FALSE(Screen());

    // Closed early, the video says that it pays nothing, and stays until that is read.
    show();
    player.Tap("SkipButton");
    Pass(4);
    EXPECT_EQ(rewards, 0);
    ASSERT_TRUE(Screen());
    EXPECT_EQ(player.TextOf("AdScreen/OutcomeText"), "The ad was closed early: no reward.");
    player.Tap("AdScreen/OkButton");
    Pass(1);
    EXPECT_FALSE(Screen());
    EXPECT_EQ(rewards, 0);

    show();
    Pass(4);
    // Of the three requests, only the video watched to its end is paid and reported.
    EXPECT_EQ(std::pair(rewards, events->count), std::pair(1, 1));
    EXPECT_FALSE(Screen());
}

// The refused attempt at 55 seconds does not restart the wait: 7 seconds later, 62 after the first
// ad, the next one shows.
TEST_F(Ads, InterstitialsKeepAMinuteApart) {
    const auto showsAfter = [&](double seconds) {
        Pass(seconds);
        service.ShowInterstitial();
        return Screen() != nullptr;
    };
    EXPECT_TRUE(showsAfter(1));
    EXPECT_FALSE(showsAfter(55));
    EXPECT_TRUE(showsAfter(7));
}

}  // namespace
}  // namespace pipfort
