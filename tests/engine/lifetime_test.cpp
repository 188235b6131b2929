/*
 * Checks when objects, components, handles, routines and scenes begin and end, and in what order
 * their hooks run. A probe component writes its hooks into a trace kept by the fixture, and can
 * run a test's own function from within its update or its destruction. Most tests start their
 * probes, which also clears the trace, then step the engine by frames or seconds and compare the
 * trace with the expected order. Only the stepped engine moves time on, so frame numbers and tick
 * counts can be checked exactly.
 */
#include <gmock/gmock.h>

#include "engine/runtime/time.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_manager.h"
#include "tests/support/stepped_engine.h"

namespace pipfort {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

// Entries read as the owner's name and then the event, such as "a tick". Updates leave no entry of
// their own, so stepping many frames does not fill the trace.
class Probe : public Component {
public:
    Probe(Object& owner, Trace& trace) : Component(owner), _trace(trace) {}

    // Has no end of its own, so it stops only when the engine ends it. The note comes before the
    // wait, so the first tick falls at the start.
    Routine Tick(double seconds) {
        for (;;) {
            Note("tick");
            co_await WaitSeconds(seconds);
        }
    }
    // Destroying its object does not cut the routine off at once: it runs on to its next wait and
    // is not resumed from there. "outlived" in a trace would mean that it was.
    Routine DestroyOwnObject() {
        co_await NextFrame();
        Owner().Destroy();
        Note("went on");
        co_await NextFrame();
        Note("outlived");
    }

    std::function<void()> onUpdate;
    std::function<void()> onDestroy;

private:
    void Note(const std::string& what) { _trace.push_back(Owner().Name() + ' ' + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void Update() override {
        if (onUpdate) onUpdate();
    }
    void OnDestroy() override {
        Note("destroy");
        if (onDestroy) onDestroy();
    }

    Trace& _trace;
};

// A base rather than a member of the fixture, and listed before the engine. Members go before
// bases, and bases go in reverse order, so the trace is still there for a probe that writes while
// the engine goes down.
struct Traced {
    Trace trace;
};

struct Lifetimes : testing::Test, Traced, SteppedEngine {
    Probe& Started(const std::string& name, Object* parent = nullptr) {
        Probe& probe = Object::Create(name, parent).Add<Probe>(trace);
        // The frame gets creation, enabling and starting over with, and the trace is then cleared
        // for every probe, not just this one. Start all probes before doing anything whose entries
        // matter.
        Frames(1);
        trace.clear();
        return probe;
    }
};

TEST_F(Lifetimes, AnObjectMayBeDestroyedInItsOwnStep) {
    const Ref<Probe> parent = Started("parent");
    const Ref<Probe> child = Started("child", &parent->Owner());
    std::string nameSeenByHook;
    // The same handle throws inside the update below, yet answers here: the parent's hook runs
    // before the child's, and the child can still be reached from it.
    parent->onDestroy = [&] { nameSeenByHook = child->Owner().Name(); };
    child->onUpdate = [&] { trace.emplace_back("child stepped"); };
    parent->onUpdate = [&] {
        Destroy(parent);
        // A second call must change nothing, so each object is disabled and destroyed once in the
        // trace.
        Destroy(parent);
        trace.emplace_back(parent || child ? "alive" : "dead");
        EXPECT_THROW(child->Owner(), DeadHandleError);
    };
    Frames(2);

    // Both are disabled within the call, before "dead" is noted, while the destroy hooks wait
    // until the update is over. The child never steps, as its parent's update has already ended
    // it.
    EXPECT_THAT(trace,
                ElementsAre("parent disable", "child disable", "dead", "parent destroy", "child destroy"));
    EXPECT_EQ(nameSeenByHook, "child");
    EXPECT_EQ(log.Exceptions(), 0);
}

TEST_F(Lifetimes, AHandleStaysDeadWhenItsSlotIsReused) {
    const Ref<Object> old = Object::Create("old");
    Destroy(old);
    // The frame carries the destruction through before another object is made. The old handle must
    // then neither come back to life nor equal the new one.
    Frames(1);
    const Ref<Object> fresh = Object::Create("fresh");
    EXPECT_FALSE(old);
    EXPECT_NE(old, fresh);
}

TEST_F(Lifetimes, AFailingHookIsLoggedAndTheFrameGoesOn) {
    int steps = 0;
    Probe& failing = Started("failing");
    Started("other").onUpdate = [&] { ++steps; };
    failing.onUpdate = [] { throw std::runtime_error("boom"); };
    Frames(1);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(log.Count("boom"), 1);
}

TEST_F(Lifetimes, AMemberRoutineEndsWithItsObjectWhereverItRuns) {
    Probe& probe = Started("a");
    // Started on the runner and not on the component, yet it has to end with the object because it
    // is a member routine of the probe.
    const RoutineHandle ticking = RoutineRunner::Start(probe.Tick(1));
    probe.StartRoutine(probe.DestroyOwnObject());
    Seconds(3);
    // The only tick is the one at the start. The next would be due after one second, well within
    // the three that pass, but the object is gone by then.
    EXPECT_THAT(trace, ElementsAre("a tick", "a disable", "a went on", "a destroy"));
    EXPECT_FALSE(ticking.IsRunning());
}

TEST_F(Lifetimes, DeactivationEndsAComponentsRoutinesButDisablingDoesNot) {
    Probe& probe = Started("a");
    const RoutineHandle ticking = probe.StartRoutine(probe.Tick(0.1));
    probe.SetEnabled(false);
    Frames(12);
    // The first tick comes from starting the routine. The two after "disable" fall within the 12
    // frames in which the component is disabled.
    EXPECT_THAT(trace, ElementsAre("a tick", "a disable", "a tick", "a tick"));
    probe.SetActive(false);
    EXPECT_FALSE(ticking.IsRunning());
}

Routine NoteFrames(std::vector<std::uint64_t>* frames, bool nest) {
    frames->push_back(Time::Frame());
    co_await WaitSeconds(0);
    frames->push_back(Time::Frame());
    co_await EndOfFrame();
    frames->push_back(Time::Frame());
    if (nest) co_await NoteFrames(frames, false);
}

TEST_F(Lifetimes, WaitsCostAFrameAndNestedRoutinesRunInPlace) {
    std::vector<std::uint64_t> frames;
    RoutineRunner::Start(NoteFrames(&frames, true));
    Frames(5);
    // The outer routine notes 0 at its start, 1 after a wait of zero seconds, which still costs a
    // frame, and 1 again at that frame's end. The nested one starts in place in frame 1, then
    // notes 2 and 2.
    EXPECT_THAT(frames, ElementsAre(0, 1, 1, 1, 2, 2));
}

TEST_F(Lifetimes, ASceneChangeAskedForInAHookRunsNextFrameInOrder) {
    const auto addProbes = [this](Object& root) {
        root.Add<Probe>(trace).onUpdate = [] {
            // Without this check the probe in B would ask for B again in its own update.
            if (SceneManager::ActiveScene().name == "A") SceneManager::Load("B");
        };
    };
    SceneManager::SetScenes({{"A", {}, addProbes}, {"B", {}, addProbes}});
    const Ref<Probe> kept = Started("kept");
    // The subscriptions below hang on this probe, so it has to outlive the scene changes to hear
    // of them.
    kept->Owner().MakePersistent();
    SceneManager::Unloaded().Subscribe(
        kept.Get(), [this](const Scene& scene) { trace.push_back("unloaded " + scene.name); });
    SceneManager::Loaded().Subscribe(kept.Get(),
                                     [this](const Scene& scene) { trace.push_back("loaded " + scene.name); });

    SceneManager::Load("A");
    Frames(2);
    // A is built and announced before its probe starts. Its first update asks for B, but A is
    // taken down only in the next frame, and wholly so before anything of B is created.
    EXPECT_THAT(trace, ElementsAre("A create", "A enable", "loaded A", "A start", "A disable", "A destroy",
                                   "unloaded A", "B create", "B enable", "loaded B", "B start"));
    EXPECT_TRUE(kept);
}

TEST_F(Lifetimes, FindPrefersTheNearestAndNamesWhatIsMissing) {
    Object& root = Object::Create("Card");
    // Made before the nearer title, so finding the nearer one cannot be put down to the order of
    // creation.
    Object& deep = Object::Create("Title", &Object::Create("Inner", &root));
    Object& near = Object::Create("Title", &root);
    EXPECT_EQ(&root.Find("Title"), &near);
    EXPECT_EQ(&root.Find("Inner/Title"), &deep);
    EXPECT_THAT([&] { root.Find("Price"); },
                testing::ThrowsMessage<std::logic_error>("template Card has no widget named Price"));
}

}  // namespace
}  // namespace pipfort
