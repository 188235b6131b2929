/*
 * Checks the service container: build and disposal order, lifetimes, release, error texts and
 * member injection. The test services write their letter to a shared list when built and a tilde
 * with the letter when disposed, and the tests compare that list. Types are registered after the
 * container has been generated and are still found, so the container must see later changes of its
 * registry.
 */
#include <gmock/gmock.h>

#include "app/bus/event_controller.h"
#include "app/container/di_service.h"
#include "app/container/service_provider.h"
#include "tests/support/stepped_engine.h"

namespace pipfort {
namespace {

using testing::ElementsAre;

std::vector<std::string> notes;

// The letter makes each service a type of its own. Needed feeds both Dependencies and the
// constructor, so the two cannot drift apart.
template <char Name, class... Needed>
struct Service : IDisposable {
    using Dependencies = Inject<Needed...>;
    explicit Service(Needed&...) { notes.push_back({Name}); }
    void Dispose() override { notes.push_back({'~', Name}); }
    void Hear() { notes.push_back({Name, '!'}); }
};

using A = Service<'A'>;
using B = Service<'B'>;
using C = Service<'C', B, A>;
// Hen and Egg need each other, which gives the wiring test its cycle.
struct Egg;
struct Hen : IDisposable {
    using Dependencies = Inject<Egg>;
    explicit Hen(Egg&) {}
    void Dispose() override {}
};
struct Egg : Service<'E', Hen> {
    using Service::Service;
};
struct Plain {};
// Declares no dependencies yet takes an int, so the container has no constructor it can call.
struct Hermit {
    explicit Hermit(int) {}
};

struct Container : testing::Test, SteppedEngine {
    Container() { notes.clear(); }
    // The bus is static and would carry listeners over into the next test.
    ~Container() override { EventController::RemoveAll(); }

    // Catches only ContainerError, so any other exception still fails the test. The fixed text for
    // success makes a missing failure show up as a mismatch.
    template <class Action>
    static std::string FailureOf(Action action) {
        try {
            action();
        } catch (const ContainerError& failure) {
            return failure.what();
        }
        return "no failure";
    }

    DIService registry;
    std::unique_ptr<DIContainer> container = registry.GenerateContainer();
};

// C is registered first but asks for B and then A, hence "B", "A", "C". Disposal follows
// registration, C before A, and the transient B is not disposed by the container.
TEST_F(Container, BuildsParametersLeftToRightAndDisposesInRegistrationOrder) {
    registry.Register<C>();
    registry.Register<A>();
    registry.Register<B>(ServiceLifeTime::Transient);
    EXPECT_EQ(container->Resolve<C>(), container->Resolve<C>());
    EXPECT_THAT(notes, ElementsAre("B", "A", "C"));

    const LazyService<B> lazy(*container);
    EXPECT_NE(lazy.GetService(), lazy.GetService());
    // The two lazy calls above built further B services, whose letters must not mix with the
    // disposal notes.
    notes.clear();
    container->ReleaseAll();
    EXPECT_THAT(notes, ElementsAre("~C", "~A"));
    EXPECT_THROW(container->Resolve<A>(), ContainerError);
}

TEST_F(Container, AReleasedServiceIsDeafAndDeadAndBuiltAnew) {
    registry.Register<A>();
    const Ref<A> first = container->Resolve<A>().get();
    EventController::AddListener<EventMessage::GameOver>(first.Get(), &A::Hear);
    container->Release<A>();
    // A second release does nothing: the notes hold a single "~A".
    container->Release<A>();
    EventController::Invoke<EventMessage::GameOver>();
    EXPECT_FALSE(first);
    container->Resolve<A>();
    EXPECT_THAT(notes, ElementsAre("A", "~A", "A"));
    EXPECT_EQ(log.Count("Unsubscribed method"), 1);
}

// Each failing resolve logs three exceptions. Doing it twice shows that the first failure left no
// trace that would change the second.
TEST_F(Container, FaultsOfTheWiringHaveFixedTextsAndLeaveItUsable) {
    registry.Register<Hen>();
    registry.Register<Egg>();
    registry.Register<IDisposable>();
    registry.Register<Hermit>();
    registry.Register<Plain>();

    for (int attempt = 1; attempt <= 2; ++attempt) {
        EXPECT_EQ(FailureOf([&] { container->Resolve<Hen>(); }), "Hen has circular dependency!");
        EXPECT_EQ(log.Exceptions(), 3 * attempt);
    }
    EXPECT_EQ(FailureOf([&] { registry.Register<Hen>(); }), "Already exist Hen");
    EXPECT_EQ(FailureOf([&] { container->Resolve<int>(); }), "Service of type int is not found");
    EXPECT_EQ(FailureOf([&] { container->Resolve<IDisposable>(); }),
              "Cannot instantiate abstract classes or interfaces IDisposable");
    EXPECT_EQ(FailureOf([&] { container->Resolve<Hermit>(); }), "Hermit has no public constructors ");
    // Built first, so that the release has an instance to work on.
    container->Resolve<Plain>();
    EXPECT_EQ(FailureOf([&] { container->Release<Plain>(); }), "Plain does not implement IDisposable");
}

struct Marked : A, ResolveAttribute {
    void InjectFields(DIContainer& container) override { field = container.Resolve<B>(); }
    std::shared_ptr<B> field;
};

// Both calls return the same registered instance. The property call must come first, since the
// field stays filled once ResolveField has run.
TEST_F(Container, InjectsOnlyTheKindOfMemberAskedFor) {
    registry.Register<B>();
    registry.RegisterInstance<Marked>(std::make_shared<Marked>());
    EXPECT_FALSE(container->ResolveProperty<Marked>()->field);
    EXPECT_TRUE(container->ResolveField<Marked>()->field);
}

}  // namespace
}  // namespace pipfort
