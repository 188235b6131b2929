/*
 * Runs coroutines one step at a time until they end, fail or are stopped. Step resumes a routine,
 * or the innermost one it awaits, up to the next wait, and RoutineRunner notes when that wait is
 * over. Start enlists a routine in one shared list and takes its first step; Resume then goes
 * through the list and advances those that are due. Stopping or ending only marks a state as over,
 * and the coroutine frame stays until the sweep at the end of a frame or until Clear.
 */
#include "engine/scene/routine.h"

#include "engine/base/log.h"
#include "engine/runtime/time.h"

namespace pipfort {
namespace {

// Six frames of 1/60 s are a tenth of a second, although their rounded sum falls just short of it.
constexpr double kTolerance = 1e-5;

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old frame is destroyed when the local goes, after this object already holds the new one.
    // Moving a routine onto itself leaves it intact.
    Routine old(std::exchange(_frame, std::exchange(other._frame, {})));
    return *this;
}

Routine::~Routine() {
    if (_frame) _frame.destroy();
}

bool Routine::Step() {
    if (!_frame) return false;
    promise_type& promise = _frame.promise();
    // The owner is checked before every resume, so a routine whose object died during a step goes
    // no further.
    while (!_frame.done() && !promise.owner.HasEnded()) {
        if (promise.inner) {
            if (promise.inner.Step()) return true;
            // An ended inner routine is freed and the outer one goes on within the same step,
            // without costing a frame.
            promise.inner = {};
            continue;
        }
        promise.wait = NextFrame();
        _frame.resume();
        // A failure of an inner routine leaves through the outer Step as well: the awaiting
        // coroutine is not resumed to catch it.
        if (promise.failure) std::rethrow_exception(std::exchange(promise.failure, {}));
        if (!_frame.done() && !promise.inner) return true;
    }
    return false;
}

Wait Routine::CurrentWait() const {
    const promise_type& promise = _frame.promise();
    return promise.inner ? promise.inner.CurrentWait() : promise.wait;
}

bool Routine::IsOrphaned() const {
    return _frame && _frame.promise().owner.HasEnded();
}

struct RoutineHandle::State {
    Routine routine;
    Wait::Kind waitsFor = Wait::Kind::GameTime;
    double dueTime = 0;
    std::uint64_t waitingSince = 0;
    bool over = false;

    bool IsDue(bool atEndOfFrame) const {
        // Each wait belongs to one kind of pass: end-of-frame waits to that pass, timed ones to
        // the other.
        if (over || atEndOfFrame != (waitsFor == Wait::Kind::EndOfFrame)) return false;
        // The frame check makes even a wait of 0 seconds last until a later frame.
        return atEndOfFrame || (waitingSince != Time::Frame() && Now() + kTolerance >= dueTime);
    }
    double Now() const { return waitsFor == Wait::Kind::RealTime ? Time::Real() : Time::Now(); }
};

bool RoutineHandle::IsRunning() const {
    const auto state = _state.lock();
    return state && !state->over;
}

void RoutineHandle::Stop() const {
    // Just a mark, since the routine may be running on its own frame. Advance never clears it, so
    // a stop during a step holds.
    if (const auto state = _state.lock()) state->over = true;
}

std::vector<std::shared_ptr<RoutineHandle::State>>& RoutineRunner::Running() {
    static std::vector<std::shared_ptr<RoutineHandle::State>> running;
    return running;
}

RoutineHandle RoutineRunner::Start(Routine routine) {
    RoutineHandle handle = Enlist(std::move(routine));
    Begin(handle);
    return handle;
}

RoutineHandle RoutineRunner::Enlist(Routine routine) {
    RoutineHandle handle;
    handle._state = Running().emplace_back(std::make_shared<RoutineHandle::State>(std::move(routine)));
    return handle;
}

void RoutineRunner::Begin(const RoutineHandle& handle) {
    Advance(*handle._state.lock());
}

void RoutineRunner::Advance(RoutineHandle::State& state) {
    bool waits = false;
    RunGuarded("a routine", [&] { waits = state.routine.Step(); });
    // Also taken when the step threw, because the flag was then never set.
    if (!waits) {
        state.over = true;
        return;
    }
    const Wait wait = state.routine.CurrentWait();
    state.waitsFor = wait.kind;
    // The kind must be set first, as Now() picks its clock by it. A wait of 0.5 s noted at 10 is
    // due at 10.5.
    state.dueTime = state.Now() + wait.seconds;
    state.waitingSince = Time::Frame();
}

void RoutineRunner::Resume(bool atEndOfFrame) {
    auto& running = Running();
    // The count is fixed beforehand: routines started during the pass are appended and have
    // already had their first step. An index survives the list growing.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        if (running[i]->IsDue(atEndOfFrame)) Advance(*running[i]);
    }
    // Only here, where no routine is on the stack, are their frames freed.
    if (atEndOfFrame) std::erase_if(running, [](const auto& state) { return state->over; });
}

void RoutineRunner::Clear() {
    // The list is emptied before the states die, so whatever their destructors run finds it empty.
    const auto dropped = std::exchange(Running(), {});
}

}  // namespace pipfort
