#include "engine/qt/animation_clock.h"

#include <QCoreApplication>

#include "engine/runtime/frame.h"
#include "engine/runtime/time.h"

namespace pipfort {

AnimationClock::AnimationClock() {
    install();
    _keepAwake.start();
    // Qt starts animations, and with them this driver, from posted calls.
    QCoreApplication::sendPostedEvents();
    OnFramePhase(FramePhase::Animation).Subscribe(this, &AnimationClock::Step);
}

AnimationClock::~AnimationClock() {
    _keepAwake.stop();
    uninstall();
}

qint64 AnimationClock::elapsed() const {
    return std::llround(_seconds * 1000);
}

void AnimationClock::Step() {
    _seconds += Time::Delta();
    advance();
}

}  // namespace pipfort
