// pipfort-drive's own promises.
#include <gmock/gmock.h>

#include "tests/support/game_process.h"
#include "tests/support/ui_harness.h"

namespace pipfort {
namespace {

TEST(Driver, AnswersBadCommandsWithAnErrorAndGoesOn) {
    GameProcess game;
    game.Do("view " + TestTemplate("Widgets"));
    for (const char* command :
         {"dance", "step", "step soon", "step -1", "step 1 2", "tap Nobody", "await Panel 1", "gone Free 1",
          "shot /no/such/folder/shot.png", "view no/SuchTemplate"}) {
        // Try hands back the failed answer for inspection; a missing error text falls back to
        // empty and fails the check below.
        const GameProcess::Json answer = game.Try(command);
        EXPECT_EQ(answer["ok"], false) << command;
        EXPECT_NE(answer.value("error", ""), "") << command;
    }
    // An ordinary command after the bad ones shows that the same process still works.
    game.Step(1);
}

TEST(Driver, TapsTypesAndScrolls) {
    GameProcess game;
    game.Do("view " + TestTemplate("Widgets"));
    // The answer names the object that took the tap, here the one lying over the target.
    EXPECT_EQ(game.Do("tap Covered")["hit"], "Widgets/Cover");
    game.Tap("InputField");
    // The space checks that the rest of the line is typed as one text.
    game.Do("type two words");
    EXPECT_EQ(game.Text("InputField"), "two words");
    EXPECT_FALSE(game.IsVisible("Row7"));
    game.Do("scroll Row7");
    // Position first, then width and height.
    EXPECT_EQ(game.Describe("ScrollView/Row7")["rect"], GameProcess::Json({0, 600, 250, 100}));
}

TEST(Driver, RefusesAProfileThatIsInUse) {
    GameProcess game;
    game.Do("view " + TestTemplate("Widgets"));
    // The first game stays alive until the test ends, so its profile is still held here.
    ChildProcess second("pipfort-drive", {"--profile", game.Profile()});
    EXPECT_EQ(second.Finish(), 1);
    EXPECT_THAT(second.Log(), testing::HasSubstr(game.Profile()));
}

}  // namespace
}  // namespace pipfort
