#include "tools/bench/frame_phases.h"

#include <algorithm>

#include <QEvent>
#include <QQuickWindow>

#include "tools/headless/system_time.h"

namespace pipfort::bench {

FramePhases::FramePhases(QQuickWindow& window) : _window(window) {
    const auto stamp = [this](Mark mark) { return [this, mark] { Stamp(mark); }; };
    connect(&window, &QQuickWindow::afterAnimating, this, stamp(kPolished), Qt::DirectConnection);
    connect(&window, &QQuickWindow::afterSynchronizing, this, stamp(kSynced), Qt::DirectConnection);
    connect(&window, &QQuickWindow::beforeRenderPassRecording, this, stamp(kPrepared), Qt::DirectConnection);
    connect(&window, &QQuickWindow::afterRendering, this, stamp(kRecorded), Qt::DirectConnection);
    connect(&window, &QQuickWindow::frameSwapped, this, stamp(kSwapped), Qt::DirectConnection);
    // The basic render loop draws when the window has its update request, before it polishes.
    window.installEventFilter(this);
}

FramePhases::~FramePhases() {
    _window.removeEventFilter(this);
}

bool FramePhases::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &_window && event->type() == QEvent::UpdateRequest) Stamp(kUpdate);
    return false;
}

void FramePhases::Stamp(Mark mark) {
    // The first time only: a layer that is drawn again has passes of its own.
    if (_frame[mark] == 0) _frame[mark] = SecondsOn(CLOCK_MONOTONIC);
}

void FramePhases::Begin() {
    _frame = {};
    Stamp(kStart);
    _frame[kLogic] = _frame[kStart];
}

void FramePhases::End() {
    Stamp(kEnd);
    // Only a frame that was drawn once, after its logic, splits into these phases.
    if (std::ranges::none_of(_frame, [](double at) { return at == 0; }) && std::ranges::is_sorted(_frame))
        _frames.push_back(_frame);
    _frame = {};
}

void FramePhases::End(const FrameCost& cost) {
    _frame[kStart] = cost.startedAt;
    _frame[kLogic] = cost.startedAt + cost.engine;
    End();
}

nlohmann::ordered_json FramePhases::Medians() const {
    static constexpr std::array<const char*, kMarks - 1> kPhases = {"logic",   "events", "polish", "sync",
                                                                    "prepare", "record", "driver", "after"};
    nlohmann::ordered_json medians;
    for (std::size_t phase = 0; phase < kPhases.size(); ++phase) {
        std::vector<double> spans;
        for (const Frame& frame : _frames) spans.push_back(frame[phase + 1] - frame[phase]);
        std::ranges::sort(spans);
        medians[kPhases[phase]] = spans.empty() ? 0 : spans[spans.size() / 2];
    }
    return medians;
}

}  // namespace pipfort::bench
