// What drawing a frame asks of the GPU, and the floor under a frame's drawing: the same screen drawn again
// while nothing on it changes.
#include <algorithm>

#include <QQuickWindow>

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "tools/bench/fragment_tally.h"
#include "tools/bench/frame_phases.h"
#include "tools/bench/probes.h"
#include "tools/headless/system_time.h"

namespace pipfort::bench {
namespace {

// Sorts its own copy. An even count yields the upper of the two middle values, so 1, 2, 3, 4 gives
// 3, and no values give 0.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

// A layer that is drawn again, such as the battle's ground, draws with a renderer of its own just before the
// window's, in the same frame.
std::vector<DrawnFrame> WindowFrames(const std::vector<DrawnFrame>& drawn) {
    std::vector<DrawnFrame> frames;
    if (drawn.empty()) return frames;
    DrawnFrame layers;
    for (const DrawnFrame& frame : drawn) {
        // The last frame drawn is taken to be the window's, since layers draw ahead of it; any
        // other renderer is a layer's, and its counts wait for the next window frame.
        if (frame.renderer != drawn.back().renderer) {
            layers.batches += frame.batches;
            layers.unmerged += frame.unmerged;
            layers.drawCalls += frame.drawCalls;
            continue;
        }
        frames.push_back(frame);
        // Taking the sums also zeroes them, so a layer is charged to one frame only: a layer of 3
        // batches before a window frame of 10 makes 13, and the next frame starts from 0.
        frames.back().batches += std::exchange(layers.batches, 0);
        frames.back().unmerged += std::exchange(layers.unmerged, 0);
        frames.back().drawCalls += std::exchange(layers.drawCalls, 0);
    }
    return frames;
}

}  // namespace

std::unique_ptr<RenderTally> StartBatchCount(const Json& task) {
    if (!task.value("batches", false)) return nullptr;
    RenderTally::Ask();
    return std::make_unique<RenderTally>();
}

Json CountBatches(RenderTally& tally, int frames, const std::function<void()>& runFrame) {
    FragmentTally fragments(ShownWindow());
    tally.Clear();
    for (int frame = 0; frame < frames; ++frame) runFrame();
    const std::vector<DrawnFrame> drawn = WindowFrames(tally.Frames());
    // More frames than asked for are accepted, and then all of them enter the medians.
    if (drawn.size() < static_cast<std::size_t>(frames)) throw std::runtime_error("frames went undrawn");
    const auto median = [&](int DrawnFrame::*figure) {
        std::vector<double> values;
        for (const DrawnFrame& frame : drawn) values.push_back(frame.*figure);
        return Median(std::move(values));
    };
    const auto rebuilt = std::ranges::count_if(drawn, &DrawnFrame::isFullRebuild);
    Json figures = {{"batches", median(&DrawnFrame::batches)},
                    {"unmerged", median(&DrawnFrame::unmerged)},
                    {"drawCalls", median(&DrawnFrame::drawCalls)},
                    {"fullRebuilds", static_cast<double>(rebuilt) / static_cast<double>(drawn.size())}};
    // Asked only after the frames have run, because the query is made while the first of them is
    // drawn. Without it the key is left out rather than set to 0.
    if (fragments.IsCounting()) figures["fragmentsPerPixel"] = fragments.MedianPerPixel();
    return figures;
}

void RedrawStill(HeadlessGame& game) {
    ShownWindow().update();
    game.Window().Settle();
}

StillFrames::StillFrames(QQuickWindow& window)
    : _window(window),
      _counting(QObject::connect(&window, &QQuickWindow::frameSwapped, [this] { ++_drawn; })),
      _phases(std::make_unique<FramePhases>(window)) {}

// The connection has no context object and its lambda holds `this`, so it has to be cut here, or a
// later swap would count into a destroyed object.
StillFrames::~StillFrames() {
    QObject::disconnect(_counting);
}

void StillFrames::RedrawAndTime(HeadlessGame& game) {
    const int drawn = _drawn;
    const double start = SecondsOn(CLOCK_MONOTONIC);
    _phases->Begin();
    RedrawStill(game);
    _phases->End();
    _whole.push_back(SecondsOn(CLOCK_MONOTONIC) - start);
    // A redraw that swapped no frame would pass for a very fast one and pull the floor down.
    if (_drawn == drawn) throw std::runtime_error("the still screen was not drawn");
}

// Needs at least one RedrawAndTime before it: Spread throws on an empty list.
Json StillFrames::Figures() const {
    return {{"whole", Spread(_whole)}, {"phases", _phases->Medians()}};
}

double PeakResidentMegabytes() {
    for (const std::string& line : Split(ReadFile("/proc/self/status").value_or(""), '\n')) {
        // The kernel gives this peak in kB, so "VmHWM: 204800 kB" becomes 200. An unreadable file
        // counts as empty text and ends in the throw below.
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    throw std::runtime_error("the kernel does not say how much memory this process has held");
}

}  // namespace pipfort::bench
