// Step-wise routines as coroutines.
//
//     Routine Die::Blink(float seconds) {
//         co_await WaitSeconds(seconds);
//         while (!_ready) co_await NextFrame();
//         co_await FadeOut();  // Another routine, run to its end.
//     }
//
// A routine that is a member of a Tracked class ends silently when its object dies, wherever it was started;
// make it a free or static function when it must go on. Pass arguments by value, and never write a routine
// as a capturing lambda. Keep lambdas and braced temporaries out of a co_await expression: GCC 12 destroys
// them twice.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/base/ref.h"

namespace pipfort {

// Every wait but the one for the end of the frame costs at least a frame.
struct Wait {
    enum class Kind { GameTime, RealTime, EndOfFrame };
    Kind kind = Kind::GameTime;
    double seconds = 0;
};

inline Wait NextFrame() {
    return {};
}
inline Wait WaitSeconds(double seconds) {
    return {Wait::Kind::GameTime, seconds};
}
inline Wait WaitRealSeconds(double seconds) {
    return {Wait::Kind::RealTime, seconds};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}

// Does nothing until it is started or stepped.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(_frame); }

    // Runs up to the next wait; false once the routine is over. A failure of the routine passes to the
    // caller.
    bool Step();
    Wait CurrentWait() const;
    // The object it is a member of has died.
    bool IsOrphaned() const;

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

struct Routine::promise_type {
    promise_type() = default;
    template <class Self, class... Args>
    requires std::derived_from<std::remove_cvref_t<Self>, Tracked>
    explicit promise_type(Self& self, Args&...) : owner(self.Life()) {}

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
        wait = next;
        return {};
    }
    std::suspend_always await_transform(Routine&& next) {
        inner = std::move(next);
        return {};
    }

    Lifetime owner;
    Wait wait;
    Routine inner;
    std::exception_ptr failure;
};

// Refers to a started routine without keeping it alive.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    // It takes no further step. A routine may stop itself.
    void Stop() const;

private:
    friend class RoutineRunner;
    struct State;

    std::weak_ptr<State> _state;
};

// Runs routines in the order of their start. Game code starts them on a component or on RoutineController.
class RoutineRunner {
public:
    // The first step runs before this returns.
    static RoutineHandle Start(Routine routine);

private:
    friend class Component;
    friend class Engine;

    // Start in two halves, so that a routine can be stopped during its first step.
    static RoutineHandle Enlist(Routine routine);
    static void Begin(const RoutineHandle& handle);
    static void Resume(bool atEndOfFrame);
    static void Clear();
    static void Advance(RoutineHandle::State& state);
    static std::vector<std::shared_ptr<RoutineHandle::State>>& Running();
};

}  // namespace pipfort
