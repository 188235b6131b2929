// Runs QML's animations and timers on game time instead of the wall clock.
#pragma once

#include <QAbstractAnimation>

#include "engine/base/ref.h"

namespace pipfort {

class AnimationClock final : public QAnimationDriver, public Tracked {
public:
    AnimationClock();
    ~AnimationClock() override;

    qint64 elapsed() const override;

private:
    // While only timers and pauses run, Qt would wait for them on the wall clock.
    class KeepAwake final : public QAbstractAnimation {
        int duration() const override { return -1; }
        void updateCurrentTime(int /*milliseconds*/) override {}
    };

    void Step();

    KeepAwake _keepAwake;
    double _seconds = 0;
};

}  // namespace pipfort
