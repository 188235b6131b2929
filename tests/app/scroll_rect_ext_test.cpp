/*
 * Runs a snapping ScrollRectExt of three pages through taps, drags and direct calls, and checks
 * where the pages come to rest, which page is reported and which mark is lit. The fixture sets the
 * pager up while its screen is being shown, starting on the middle page. One page is itself a
 * scrolling list that names the pager as its parent, which lets the last test check how the two
 * share a drag.
 */
#include "app/ui/scroll_rect_ext.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "tests/support/ui_harness.h"

namespace pipfort {
namespace {

using testing::ElementsAre;

struct PagerTest : testing::Test, UiHarness {
    // Must stay above `pager`: members are initialized in order, and the callback here adds the
    // component that `pager` looks up. Bind therefore works from `screen` alone.
    Object& root = Show(TestTemplate("Pager"), [this](Object& screen) { Bind(screen); });

    void Bind(Object& screen) {
        auto& view = screen.Find("Pager").Add<ScrollRectExt>();
        view.useSnap = true;
        view.spacing = 20;
        view.startingPage = 1;
        view.nextButton = screen.Find("Next").Get<Button>();
        for (const char* mark : {"Mark0", "Mark1", "Mark2"})
            view.selectedPages.emplace_back(screen.Find(mark).Get<Image>());
        screen.Find("Page0").Add<ScrollRectExt>().parentScrollRect = view;
    }
    // The step after the drag lets the pager settle, so that callers can compare positions
    // exactly.
    void Swipe(Vec2 way, double seconds) {
        player.Drag({}, way, seconds);
        player.Step(1.5);
    }

    ScrollRectExt& pager = *root.Find("Pager").Get<ScrollRectExt>();
};

TEST_F(PagerTest, LaysOutItsActiveChildrenAsPages) {
    // The pages stand 320 apart, so three take 960. Page 1 is the starting page and sits at zero,
    // with its neighbours at -320 and 320.
    EXPECT_EQ(pager.ContentSize().x, 960);
    EXPECT_EQ(root.Find("Page0").Position(), (Vec2{-320, 0}));
    EXPECT_EQ(root.Find("Page1").Position(), Vec2{});
    EXPECT_EQ(root.Find("Page2").Position(), (Vec2{320, 0}));
}

TEST_F(PagerTest, AFlickTurnsOnePageAndAnyOtherDragSettlesOnTheNearest) {
    // Pages are 320 apart, so a drag must pass 160 to bring the next one nearest. Moving 150 in
    // 0.2 s is a flick and turns the page, but the same 150 in 0.5 s falls back. Moving 90 in 0.2
    // s is quick yet too short for a flick, and 250 in 1 s is slow but past halfway.
    const struct {
        float distance;
        double seconds;
        int page;
    } cases[] = {{-150, 0.2, 2}, {150, 0.2, 0}, {-150, 0.5, 1}, {-90, 0.2, 1}, {-250, 1, 2}};
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} in {} s", each.distance, each.seconds));
        pager.SetPage(1);
        Swipe({each.distance, 0}, each.seconds);
        EXPECT_EQ(root.Find(fmt::format("Page{}", each.page)).Position(), Vec2{});
        for (int mark = 0; mark < 3; ++mark)
            EXPECT_EQ(pager.selectedPages[mark]->IsActiveSelf(), mark == each.page);
    }
}

// From page 1 the first tap reports 2. The second finds no further page and reports nothing. Page
// 7 is brought back to the last page, 2, and reported although it is already shown.
TEST_F(PagerTest, OnlyAJumpReportsThePageThatIsAlreadyShown) {
    std::vector<int> switches;
    pager.OnPageSwitched.Subscribe([&](int page) { switches.push_back(page); });
    player.Tap("Next");
    player.Tap("Next");
    pager.SetPage(7);
    EXPECT_THAT(switches, ElementsAre(2, 2));
}

TEST_F(PagerTest, MarksAreShownOnlyWhenEachPageHasOne) {
    for (const int marks : {0, 2}) {
        SCOPED_TRACE(fmt::format("{} marks", marks));
        // Counted before the screen is shown, since the log keeps the warnings of earlier rounds.
        const long warnings = log.Count("Different count of pages and selection icons");
        Object& other = Show(TestTemplate("Pager"), [marks](Object& screen) {
            auto& view = screen.Find("Pager").Add<ScrollRectExt>();
            view.useSnap = true;
            for (int mark = 0; mark < marks; ++mark)
                view.selectedPages.emplace_back(screen.Find(fmt::format("Mark{}", mark)).Get<Image>());
        });
        other.Find("Pager").Get<ScrollRectExt>()->LerpToPage(1);
        player.Step(1.5);
        EXPECT_EQ(log.Count("Different count of pages and selection icons"), warnings + 1);
        for (int mark = 0; mark < marks; ++mark)
            EXPECT_FALSE(other.Find(fmt::format("Mark{}", mark)).IsActiveSelf());
        other.Destroy();
    }
}

TEST_F(PagerTest, AListHandsDragsAcrossItToThePager) {
    const ScrollView& list = *root.Find("Page0").Get<ScrollView>();
    pager.SetPage(0);
    Swipe({-10, 200}, 1);
    EXPECT_EQ(pager.CurrentPage(), 0);
    EXPECT_GT(list.ContentPosition().y, 150);

    // Gives the list time to come to rest, because its position is later compared exactly.
    player.Step(5);
    const Vec2 scrolled = list.ContentPosition();
    Swipe({-200, 10}, 0.2);
    EXPECT_EQ(pager.CurrentPage(), 1);
    EXPECT_EQ(list.ContentPosition(), scrolled);
}

}  // namespace
}  // namespace pipfort
