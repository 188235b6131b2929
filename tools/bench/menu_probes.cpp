// The way into the menu, the menu at rest, and what its pages and popups cost to open.
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

#include "app/async_scene_loader.h"
#include "app/scenes.h"
#include "engine/qt/game_window.h"
#include "engine/scene/scene_manager.h"
#include "tools/bench/probes.h"
#include "tools/headless/system_time.h"

namespace pipfort::bench {
namespace {

using namespace std::chrono_literals;

// Runs from the first usable menu frame to the start of the idle measurement, which then lasts
// kIdleTime.
constexpr auto kComingToRest = 4s;
constexpr auto kIdleTime = 5s;
constexpr double kOpeningSeconds = 1;

struct Opening {
    const char* button;
    const char* opens;
    // The button that closes it again; a page has none.
    const char* closer = nullptr;
};

// Gone through in order within a single game. A popup is closed before the next entry, while a
// page stays open, so moving an entry changes what is on screen when a later button is looked for.
constexpr Opening kOpenings[] = {
    {"PvPButton", "PopupChooseBattle", "PopupChooseBattle/CloseButton"},
    {"UserInfoButton", "PopupUserInfo", "PopupUserInfo/CloseButton"},
    {"OptionButton", "PopupOptions", "PopupOptions/CloseButton"},
    {"DailyBonusButton", "PopupDailyBonus", "PopupDailyBonus/CloseButton"},
    {"PvEChestButton", "PopupChest", "PopupChest/CloseButton"},
    {"DiceTab", "DicePage"},
    {"DeckSlot0", "PopupDiceInfo", "PopupDiceInfo/CloseButton"},
    {"ShopTab", "ShopPage"},
    {"LeaderboardTab", "LeaderboardPage"},
    {"ChatTab", "ChatPage"},
    {"BattleTab", "BattlePage"},
};

// The main scene can already be active while the loader's panel still covers it, so both are
// checked, and a loader that does not exist counts as not ready.
bool IsMenuUsable() {
    const Ref<AsyncSceneLoader> loader = AsyncSceneLoader::Instance();
    return SceneManager::ActiveScene().buildIndex == kMainSceneIndex && loader && !loader->panel->IsActive();
}

// From the press to well after the last animation.
double LongestFrameOfTap(HeadlessGame& game, const std::string& button) {
    Robot& player = game.Player();
    player.Await(button, kPatienceSeconds);
    // Found once, so that press and release land on the same point even if the press moves or
    // scales the button.
    const Vec2 middle = player.Middle(player.Find(button));
    double longest = 0;
    // A tap's action runs as the event arrives, ahead of the frame that draws it.
    const auto timeFrame = [&](const std::function<void()>& input) {
        const double start = SecondsOn(CLOCK_MONOTONIC);
        input();
        const double inputCost = SecondsOn(CLOCK_MONOTONIC) - start;
        game.RunFrame();
        // The input runs outside RunFrame, whose cost does not include it: a handler of 12 ms
        // before a frame of 9 ms counts as 21 ms.
        longest = std::max(longest, inputCost + game.LastFrameCost().whole);
    };
    timeFrame([&] { game.Window().Press(middle); });
    timeFrame([&] { game.Window().Release(middle); });
    // Real time, not a number of frames: slow frames make for fewer samples, not a longer watch.
    const double end = SecondsOn(CLOCK_MONOTONIC) + kOpeningSeconds;
    while (SecondsOn(CLOCK_MONOTONIC) < end) timeFrame([] {});
    return longest;
}

}  // namespace

Json ProbeLaunch(const Json& task) {
    MakeWindowApplication();
    const SystemClock clock;
    GameWindow window("Pipfort");
    GameHost host({.profileFolder = task.at("profile"), .serverUrl = task.at("server")}, clock,
                  window.Views(), 1);

    Json figures;
    int framesDrawn = 0;
    // "startedAt" has to be a CLOCK_MONOTONIC reading too. Processes on one system share that
    // clock, so the figure can take in the time before this code ran.
    const auto sinceLaunch = [&] { return SecondsOn(CLOCK_MONOTONIC) - task.at("startedAt").get<double>(); };
    const auto watchIdleMenu = [&] {
        // The frame count and processor time are captured by value as the timer is set, which
        // makes them the baseline. The timer is precise because the load is divided by the nominal
        // kIdleTime: half a second of processor time over 5 gives 0.1.
        QTimer::singleShot(kIdleTime, Qt::PreciseTimer,
                           [&, frames = framesDrawn, cpu = SecondsOn(CLOCK_PROCESS_CPUTIME_ID)] {
                               figures["idleFrames"] = framesDrawn - frames;
                               figures["idleLoad"] =
                                   (SecondsOn(CLOCK_PROCESS_CPUTIME_ID) - cpu) / kIdleTime.count();
                               figures["memory"] = ResidentMegabytes();
                               QGuiApplication::quit();
                           });
    };
    // Declared after what the lambda refers to and so destroyed before it, which cuts the
    // connection while those locals still exist.
    const QObject watching;
    QObject::connect(&window.Window(), &QQuickWindow::frameSwapped, &watching, [&] {
        if (++framesDrawn == 1) figures["firstFrame"] = sinceLaunch();
        // The "menu" figure doubles as the flag that this has been done; without it every later
        // frame would set another timer.
        if (figures.contains("menu") || !IsMenuUsable()) return;
        figures["menu"] = sinceLaunch();
        QTimer::singleShot(kComingToRest, watchIdleMenu);
    });
    host.Start();
    window.Run(host.GetEngine());
    return figures;
}

Json ProbeOpenings(const Json& task) {
    MakeWindowApplication();
    HeadlessGame game(OptionsOf(task));
    EnterMenu(game);
    game.Player().Step(kOpeningSeconds);
    Json figures;
    for (const auto& [button, opens, closer] : kOpenings) {
        figures[opens] = LongestFrameOfTap(game, button);
        // Outside the timing: it only confirms that the tap opened what it should.
        game.Player().Await(opens, kOpeningSeconds);
        if (!closer) continue;
        AwaitAndTap(game, closer);
        // Waits until the popup is gone, so that it is not in the way of the next tap.
        game.Player().AwaitGone(opens, kPatienceSeconds);
    }
    return figures;
}

}  // namespace pipfort::bench
