/*
 * Checks what a raise on the event bus does with its listeners when they are added, removed,
 * destroyed or throw while it runs. The Ear components count what they hear and can run an action
 * in the middle of a raise, which is how the tests interfere with it. The bus is static and its
 * log lines are part of the checks, so the fixture clears the bus after each test.
 */
#include <gmock/gmock.h>

#include "app/bus/event_controller.h"
#include "app/bus/subscriptions.h"
#include "engine/scene/component.h"
#include "tests/support/stepped_engine.h"

namespace pipfort {
namespace {

using Bus = EventController;
using enum EventMessage;

// The handlers all end in Hear, which counts before it runs the action; the count is therefore
// right even if the action throws.
struct Ear : Component {
    using Component::Component;
    void Hear() {
        ++heard;
        if (then) then();
    }
    void HearText(const std::string& heardText) {
        text = heardText;
        Hear();
    }
    void HearTwo(int, bool) { Hear(); }
    void HearThree(int, float, bool) { Hear(); }

    int heard = 0;
    std::string text;
    std::function<void()> then;
};

struct EventBus : testing::Test, SteppedEngine {
    ~EventBus() override { Bus::RemoveAll(); }

    Ear& a = Object::Create("a").Add<Ear>();
    Ear& b = Object::Create("b").Add<Ear>();
    Ear& c = Object::Create("c").Add<Ear>();
};

// In the first raise a removes itself and b and adds c, yet b still hears and c does not. The
// second raise reaches only c.
TEST_F(EventBus, ARaiseWorksOnTheListItBeganWith) {
    Bus::AddListener<GameOver>(&a, &Ear::Hear);
    Bus::AddListener<GameOver>(&b, &Ear::Hear);
    a.then = [this] {
        Bus::RemoveListener<GameOver>(&a, &Ear::Hear);
        Bus::RemoveListener<GameOver>(&b, &Ear::Hear);
        Bus::AddListener<GameOver>(&c, &Ear::Hear);
    };
    Bus::Invoke<GameOver>();
    EXPECT_EQ(std::tuple(a.heard, b.heard, c.heard), std::tuple(1, 1, 0));
    // Switching an object off does not unsubscribe it.
    c.SetActive(false);
    Bus::Invoke<GameOver>();
    EXPECT_EQ(std::tuple(a.heard, b.heard, c.heard), std::tuple(1, 1, 1));
}

TEST_F(EventBus, RefusesADoubleWithALine) {
    Bus::AddListener<OnValueChange>(&a, &Ear::HearText);
    Bus::AddListener<OnValueChange>(&a, &Ear::HearText);
    Bus::Invoke<OnValueChange>(std::string("deck"));

    EXPECT_EQ(std::tuple(a.heard, a.text), std::tuple(1, "deck"));
    EXPECT_EQ(log.Count("Already exist"), 1);
}

// With two arguments the failure is logged and swallowed, with three it is thrown on to the raiser
// without a log entry, hence one logged exception in total. Either way b, which comes after a, is
// not called.
TEST_F(EventBus, AFailureEndsTheRaiseAndReachesTheRaiserFromThreeArgumentsOn) {
    a.then = [] { throw std::runtime_error("boom"); };
    for (Ear* ear : {&a, &b}) {
        Bus::AddListener<SendDeath>(ear, &Ear::HearTwo);
        Bus::AddListener<SendTornado>(ear, &Ear::HearThree);
    }
    Bus::Invoke<SendDeath>(1, true);
    EXPECT_THROW(Bus::Invoke<SendTornado>(1, 1.0f, true), std::runtime_error);
    EXPECT_EQ(log.Exceptions(), 1);
    EXPECT_EQ(b.heard, 0);
}

// Once b is destroyed during the raise it is passed over, while c behind it still hears.
TEST_F(EventBus, ADestroyedListenerIsSkippedAndLaterSweptAway) {
    for (Ear* ear : {&a, &b, &c}) Bus::AddListener<GameOver>(ear, &Ear::Hear);
    a.then = [victim = Ref(b)] { Destroy(victim); };
    Bus::Invoke<GameOver>();
    EXPECT_EQ(b.heard, 0);
    Frames(1);
    Bus::Invoke<GameOver>();
    EXPECT_EQ(c.heard, 2);

    // The first sweep reports b and drops it, so the second finds nothing and the line appears
    // once.
    Bus::CheckComponentSubscribers();
    Bus::CheckComponentSubscribers();
    EXPECT_EQ(log.Count("Object - b (Ear)"), 1);
}

// A member function pointer keeps no name, so the lines name the place of the subscription.
TEST_F(EventBus, ItsLinesNameWhereAHandlerWasSubscribed) {
    Subscriptions subscriptions;
    // This must stay directly above the two subscriptions, with nothing in between: the expected
    // texts are counted from here. The refusal names the place of the second call, the sweep that
    // of the first, which is the one that was kept.
    const int line = __LINE__ + 1;
    subscriptions.Add<GameOver>(&b, &Ear::Hear);
    Bus::AddListener<GameOver>(&b, &Ear::Hear);
    EXPECT_EQ(log.Count(fmt::format("Ear::*)() at event_bus_test.cpp:{} Already exist", line + 1)), 1);

    Destroy(Ref(b));
    Frames(1);
    Bus::CheckComponentSubscribers();
    EXPECT_EQ(log.Count(fmt::format("Ear::*)() at event_bus_test.cpp:{}, Object - b", line)), 1);
}

// The first listener raises the same event again from inside its own call. It must be off the list
// before it is called, or the raises would nest without end.
TEST_F(EventBus, OneShotListenersEachHearOnce) {
    a.then = [] { Bus::Invoke<OnGetUserInfo>(); };
    Bus::AddOneShotListener<OnGetUserInfo>(&a, [this] { a.Hear(); });
    Bus::AddOneShotListener<OnGetUserInfo>(&a, [this] { b.Hear(); });
    Bus::Invoke<OnGetUserInfo>();
    Bus::Invoke<OnGetUserInfo>();
    EXPECT_EQ(std::tuple(a.heard, b.heard), std::tuple(1, 1));
}

}  // namespace
}  // namespace pipfort
