// The measurements. Each runs in a process of its own, so that it starts as cold and as small as the game
// does, and hands its figures to the report. Times are seconds and sizes megabytes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QMetaObject>
#include <nlohmann/json.hpp>

#include "engine/qt/render_tally.h"
#include "tools/headless/headless_game.h"

class QQuickItem;
class QQuickWindow;

namespace pipfort::bench {

class FramePhases;

using Json = nlohmann::ordered_json;

// Each takes "profile" and "server", and what its comment names.

// The master of a heavy battle: "opponent" (a user id), "mobs" (the counts to go through), "isShown". Shown,
// it also draws the screen again with nothing changed after each frame, and with "batches" it counts the
// batches and the fragments shaded, and times nothing.
Json ProbeBattle(const Json& task);
// The other player of that battle. Prints a line once it can be invited, and plays until it is stopped.
Json ProbeOpponent(const Json& task);
// A scene with nothing but "items" moving pictures; "batches" as for the battle.
Json ProbeBareScene(const Json& task);
// The game in its own window, from "startedAt" to the menu, and then left alone.
Json ProbeLaunch(const Json& task);
// The longest frame of the first opening of pages and popups.
Json ProbeOpenings(const Json& task);
// "count" duels against the bot, with a server of its own and as fast as they go.
Json ProbeMatches(const Json& task);

// --- What they share

inline constexpr double kPatienceSeconds = 60;
inline constexpr int kHeavyMobCount = 100;

HeadlessOptions OptionsOf(const Json& task);
// Sets Qt up as the game does, on software OpenGL and without the wait for the display.
void MakeWindowApplication();
QQuickWindow& ShownWindow();

// Starts the game and returns in the menu.
void EnterMenu(HeadlessGame& game);
void AwaitAndTap(HeadlessGame& game, const std::string& name);

// "median", "p99" and "worst".
Json Spread(std::vector<double> samples);
double ResidentMegabytes();
double PeakResidentMegabytes();

// --- What drawing asks of the GPU

// A tally if the task asks for "batches": before Qt's application object.
std::unique_ptr<RenderTally> StartBatchCount(const Json& task);
// Medians of "batches", "unmerged" and "drawCalls" a frame, the share of frames with "fullRebuilds", and,
// where the driver counts them, the median of "fragmentsPerPixel" shaded in the shown window.
Json CountBatches(RenderTally& tally, int frames, const std::function<void()>& runFrame);
void RedrawStill(HeadlessGame& game);

// The shown screen drawn again with nothing run and nothing changed, each time between two of the game's
// frames, so that the floor and the frames are timed under the same load.
class StillFrames {
public:
    explicit StillFrames(QQuickWindow& window);
    ~StillFrames();

    void RedrawAndTime(HeadlessGame& game);
    // "whole", as a Spread, and "phases", as FramePhases has them.
    Json Figures() const;

private:
    QQuickWindow& _window;
    int _drawn = 0;
    QMetaObject::Connection _counting;
    std::vector<double> _whole;
    std::unique_ptr<FramePhases> _phases;
};

}  // namespace pipfort::bench
