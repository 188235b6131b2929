// What a player sees, at the narrowest and the tallest screens that the layouts hold.
#include <array>

#include <QImage>
#include <fmt/format.h>

#include "tests/scenarios/battle_play.h"
#include "tests/support/child_process.h"
#include "tests/support/game_process.h"
#include "tests/support/lockstep.h"

namespace pipfort {
namespace {

using Json = GameProcess::Json;

// 9:16, 9:19.5 and 9:21.
constexpr std::array kScreens{"540x960", "540x1170", "540x1260"};

struct Rect {
    double x, y, width, height;

    explicit Rect(const Json& rect) : x(rect[0]), y(rect[1]), width(rect[2]), height(rect[3]) {}
    bool Holds(double pointX, double pointY) const {
        return pointX >= x && pointX <= x + width && pointY >= y && pointY <= y + height;
    }
};

class EveryScreen : public testing::TestWithParam<const char*> {
protected:
    GameProcess game{{.moreArguments = {"--size", GetParam()}}};
};

TEST_P(EveryScreen, TheMenuTutorialsHandPressesTheDuelButton) {
    game.Do("view scenes/MainScene");
    game.Do("set TutorialFade visible true");
    game.Do("set TutorialArrow visible true");
    const Rect button(game.Describe("PvPButton")["rect"]);
    // The hand hangs upside down; it bobs, so every moment of it counts.
    for (int look = 0; look < 8; ++look) {
        const Rect hand(game.Describe("TutorialArrow")["rect"]);
        EXPECT_TRUE(button.Holds(hand.x + 0.6 * hand.width, hand.y + 0.94 * hand.height))
            << fmt::format("at {}, {}", hand.x, hand.y);
        game.Step(0.1);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, EveryScreen, testing::ValuesIn(kScreens), [](const auto& info) {
    return std::string(info.index == 0 ? "Short" : info.index == 1 ? "Middle" : "Tall");
});

// A mob grown over the whole screen, for whatever else a battle draws there, changes none of the wave bar,
// the lives and the buttons.
TEST(Battle, TheWaveBarLivesAndButtonsAreDrawnOverTheField) {
    Lockstep world;
    LockstepGame& game = world.Join();
    EnterQuickGame({&game}, GameMode::PvE);
    // A mob is named by its number.
    const auto mobInSight = [&] { return game.Do("tree MobPoolPvE")["objects"].size() > 1; };
    ASSERT_TRUE(world.StepUntil(mobInSight, 60));
    game.Do("pause");
    const TemporaryFolder folder;
    const std::string clear = folder.Path() + "/clear.png";
    const std::string covered = folder.Path() + "/covered.png";
    game.Do("shot " + clear);
    const std::string mob = game.Do("tree MobPoolPvE")["objects"][1]["path"];
    game.Do(fmt::format("set {} size 6000", mob));
    game.Do("shot " + covered);

    const QImage before(QString::fromStdString(clear));
    const QImage after(QString::fromStdString(covered));
    ASSERT_FALSE(before.isNull() || after.isNull());
    EXPECT_NE(before, after);
    // Inside their rounded ends, where they are opaque.
    for (const char* name : {"PvEClock", "SharedLives", "GetDiceButton", "PowerUp0"}) {
        const Rect rect(game.Describe(name)["rect"]);
        const QRect area = QRectF(rect.x, rect.y, rect.width, rect.height)
                               .adjusted(rect.height / 2, rect.height / 4, -rect.height / 2, -rect.height / 4)
                               .toRect();
        EXPECT_EQ(before.copy(area), after.copy(area)) << name;
    }
}

}  // namespace
}  // namespace pipfort
