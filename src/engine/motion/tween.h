// Values eased over game time. A tween takes its first step in the frame's tween phase, so it can be set up
// after it is made, and it ends without completing when its object or owner dies.
//
//     Tween::Value(0, 250, 1.0f, showCoins).OwnedBy(this).SetDelay(0.5f).OnComplete(hideSparks);
#pragma once

#include <functional>
#include <memory>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace pipfort {

class Object;

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    OutElastic
};

class Tween {
public:
    Tween() = default;

    static Tween Value(float from, float to, float seconds, std::function<void(float)> apply);

    // These start from what the object has at their first step.
    static Tween Move(Object& object, Vec2 position, float seconds);
    static Tween MoveLocal(Object& object, Vec2 position, float seconds);
    static Tween Scale(Object& object, Vec2 scale, float seconds);
    static Tween Rotate(Object& object, float degrees, float seconds);
    static Tween Fade(Object& object, float alpha, float seconds);

    // These swing `vibrato` times and come back to where they began. `elasticity` (0..1) is how far a punch
    // swings to the other side. A new one first completes the object's running one.
    static Tween PunchScale(Object& object, Vec2 punch, float seconds, int vibrato = 10,
                            float elasticity = 1);
    // The two axes swing out of step.
    static Tween ShakeScale(Object& object, float strength, float seconds, int vibrato = 10);

    // OutQuad unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    // Waits, before its own delay, until `previous` is over: this is how sequences are made.
    Tween After(const Tween& previous) const;
    Tween OwnedBy(const Tracked* owner) const;
    Tween OnComplete(std::function<void()> action) const;

    bool IsActive() const;
    // With `complete` it jumps to its end and runs the completion action.
    void Kill(bool complete = false) const;

    struct State;

private:
    friend class Engine;

    explicit Tween(const std::shared_ptr<State>& state) : _state(state) {}
    static Tween Launch(State state);
    static Tween LaunchSwing(State state);
    static void AdvanceAll();
    static void Clear();

    std::weak_ptr<State> _state;
};

}  // namespace pipfort
