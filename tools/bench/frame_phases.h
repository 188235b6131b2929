// Where a shown window's frame goes, by the window's own signals on the game's thread: the engine's logic,
// the events and layouts after it, the polish, the sync into the scene graph, the renderer's preparing of its
// batches (the layers that are drawn again, the vertices of what moved, the uploads), the recording of the
// draws, and last the driver carrying them out and presenting the picture.
#pragma once

#include <array>
#include <vector>

#include <QObject>
#include <nlohmann/json.hpp>

#include "tools/headless/headless_game.h"

class QQuickWindow;

namespace pipfort::bench {

class FramePhases : public QObject {
public:
    // Splits every frame that the window draws between a `Begin` and an `End`.
    explicit FramePhases(QQuickWindow& window);
    ~FramePhases() override;

    void Begin();
    // After a frame that is only drawn again.
    void End();
    // After a game's frame.
    void End(const FrameCost& cost);

    // The median of each phase's real time, in seconds, by name.
    nlohmann::ordered_json Medians() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum Mark { kStart, kLogic, kUpdate, kPolished, kSynced, kPrepared, kRecorded, kSwapped, kEnd, kMarks };
    // CLOCK_MONOTONIC at each mark; 0 where it has not been reached.
    using Frame = std::array<double, kMarks>;

    void Stamp(Mark mark);

    QQuickWindow& _window;
    Frame _frame{};
    std::vector<Frame> _frames;
};

}  // namespace pipfort::bench
