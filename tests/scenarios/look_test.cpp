// What a player sees, at the narrowest and the tallest screens that the layouts hold.
#include <array>

#include <fmt/format.h>

#include "tests/support/game_process.h"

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

}  // namespace
}  // namespace pipfort
