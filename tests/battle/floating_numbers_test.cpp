// The numbers that float up from hits, and the pool that they come from.
#include <set>

#include "popups/battle/info_popup.h"
#include "tests/support/battle_fixture.h"

namespace pipfort {
namespace {

using FloatingNumbers = BattleFixture;

TEST_F(FloatingNumbers, ThePoolHandsOutEachFreeNumberOnceAndTakesItBackWhenItEnds) {
    Start();
    InfoPopupPoolingObjects& pool = *View().InfoPopupPoolingObjects;
    std::vector<Ref<InfoPopup>> shown;
    for (int i = 0; i < pool.amountOfObjects; ++i) {
        State().InfoPopup("", static_cast<float>(i), 40, {}, kWhite, false);
    }
    for (const Ref<InfoPopup>& popup : pool.pooledObjects) {
        ASSERT_TRUE(popup->IsActiveSelf());
        shown.push_back(popup);
    }
    EXPECT_FALSE(pool.HasFree());
    EXPECT_EQ(pool.GetPooledObject("1"), nullptr);

    // A number that has faded is free again, and one that showed the same text comes first.
    Seconds(2);
    EXPECT_TRUE(pool.HasFree());
    const Ref<InfoPopup> seven = pool.GetPooledObject("7");
    ASSERT_TRUE(seven);
    EXPECT_EQ(seven->ShownText(), "7");
    const Ref<InfoPopup> another = pool.GetPooledObject("7");
    EXPECT_NE(another, seven);

    // Each comes out once, until it is shown and ends again.
    std::set<const InfoPopup*> handedOut = {seven.Get(), another.Get()};
    while (const Ref<InfoPopup> popup = pool.GetPooledObject("x")) {
        popup->SetActive(true);
        EXPECT_TRUE(handedOut.insert(popup.Get()).second);
    }
    EXPECT_EQ(handedOut.size(), shown.size());
}

}  // namespace
}  // namespace pipfort
