/*
 * Checks movement over time and the contacts between shapes. Callbacks write short notes in the
 * order they fire, and the tests step the engine by set amounts and compare notes, positions and
 * scales. Contacts are found as frames run, so a body that has been moved needs a frame before its
 * contacts change, while destroying a trigger ends them at once.
 */
#include <gmock/gmock.h>

#include "engine/motion/animator.h"
#include "engine/motion/contacts.h"
#include "engine/motion/tween.h"
#include "tests/support/stepped_engine.h"

namespace pipfort {
namespace {

using testing::ElementsAre;

// Listed as a base before the engine, so that the notes outlive it and a callback that fires
// during its teardown can still write.
struct Noted {
    std::vector<std::string> notes;
};

struct Motion : testing::Test, Noted, SteppedEngine {
    // Takes whatever arguments a signal passes and ignores them, so one kind of callback fits
    // tweens, triggers and bodies alike. The text is copied into it.
    auto Note(const std::string& text) {
        return [this, text](auto&&...) { notes.push_back(text); };
    }
    Body& BodyAt(Vec2 position) {
        Object& object = Object::Create("body");
        object.SetWorldPosition(position);
        return object.Add<Body>(0.1f);
    }
};

TEST_F(Motion, TweensRunInSequenceAndDieWithTheirObject) {
    Object& object = Object::Create("a");
    const Tween out = Tween::Move(object, {100, 0}, 1).SetEase(Ease::Linear).OnComplete(Note("out"));
    // Waits for the first tween. After 1.5 seconds it is half done, and as the object is destroyed
    // there, "up" is never noted.
    Tween::Move(object, {100, 50}, 1).After(out).OnComplete(Note("up"));
    Seconds(0.5);
    EXPECT_NEAR(object.Position().x, 50, 0.1);
    Seconds(1);
    EXPECT_EQ(object.Position().x, 100);
    object.Destroy();
    Seconds(1);
    EXPECT_THAT(notes, ElementsAre("out"));
}

TEST_F(Motion, OverlappingPunchesComeBackToRest) {
    Object& object = Object::Create("a");
    Object& other = Object::Create("b");
    Tween::PunchScale(object, {0.3f, 0.3f}, 0.2f, 1);
    Frames(5);
    // Another object's shake leaves this punch going.
    Tween::ShakeScale(other, 0.3f, 0.2f, 1);
    EXPECT_GT(object.Scale().x, 1.1f);
    // Starts while the scale is still above 1.1. Had it taken that scale for its rest, the object
    // would stay enlarged, so both axes must come back to exactly 1.
    Tween::PunchScale(object, {0.3f, 0.3f}, 0.2f, 1);
    Seconds(1);
    EXPECT_EQ(object.Scale(), (Vec2{1, 1}));
    EXPECT_EQ(other.Scale(), (Vec2{1, 1}));
}

TEST_F(Motion, ClipsFireTheirEventsAtTheirSpeedAndRestartWhenEnabled) {
    auto& animator =
        Object::Create("a").Add<Animator>(std::vector<Clip>{{"cast", 1, {{0.5f, "hit"}, {1, "end"}}}});
    animator.fired.Subscribe([&](const std::string& name) {
        notes.push_back(name);
        // Deactivates the animator from inside its own signal, which has to be allowed.
        if (name == "end") animator.SetActive(false);
    });
    animator.SetSpeed(2);
    Seconds(0.3);
    EXPECT_THAT(notes, ElementsAre("hit"));
    Seconds(1);
    animator.SetActive(true);
    Seconds(0.3);
    EXPECT_THAT(notes, ElementsAre("hit", "end", "hit"));
}

TEST_F(Motion, AContactEntersStaysAndExitsAlsoByDestruction) {
    // The circle's 0.5 and the body's 0.1 touch up to a distance of 0.6. The body is inside at
    // 0.5, outside at 0.7 and inside again at the origin.
    Body& body = BodyAt({0.5f, 0});
    body.exited.Subscribe(Note("body exit"));
    auto& zone = Object::Create("zone").Add<Trigger>(Shape::Circle(0.5f));
    zone.entered.Subscribe(Note("enter"));
    zone.stayed.Subscribe(Note("stay"));
    zone.exited.Subscribe(Note("exit"));
    Frames(2);
    body.Owner().SetWorldPosition({0.7f, 0});
    Frames(1);
    body.Owner().SetWorldPosition({});
    Frames(1);
    zone.Owner().Destroy();
    // The last two notes come from the destruction, with no frame run after it. At each exit the
    // trigger reports before the body.
    EXPECT_THAT(notes, ElementsAre("enter", "stay", "exit", "body exit", "enter", "exit", "body exit"));
    EXPECT_TRUE(body.Touching().empty());
}

TEST_F(Motion, ShapesTurnWithTheirObject) {
    const Ref<Collider> above = BodyAt({0, 1.9f});
    BodyAt({1.9f, 0});
    auto& beam = Object::Create("beam").Add<Trigger>(Shape::Box({4, 0.2f}));
    beam.Owner().SetRotation(90);
    Frames(1);
    // Turned upright, the beam meets the body above it and no longer the one to its right.
    EXPECT_THAT(beam.Touching(), ElementsAre(above));
    // Each body's centre is about 1.345 from (1, 1). Less its own 0.1 that leaves 1.245, which
    // lies between the two radii tried.
    EXPECT_EQ(Contacts::OverlapCircle({1, 1}, 1.3f).size(), 2u);
    EXPECT_EQ(Contacts::OverlapCircle({1, 1}, 1.2f).size(), 0u);
}

// Bodies are looked up by their place along x, but contacts begin in the order that the bodies came.
TEST_F(Motion, LongAndTurnedShapesReachFarAndMeetBodiesInTheirOrder) {
    const Ref<Collider> right = BodyAt({3.5f, 0});
    const Ref<Collider> left = BodyAt({-3.5f, 0});
    const Ref<Collider> middle = BodyAt({0, 0});
    const Ref<Collider> corner = BodyAt({1.6f, 1.6f});
    const Ref<Collider> inner = BodyAt({2.6f, 0});
    auto& beam = Object::Create("beam").Add<Trigger>(Shape::Box({7.4f, 0.2f}));
    auto& slant = Object::Create("slant").Add<Trigger>(Shape::Capsule(4.6f, 0.1f));
    slant.Owner().SetRotation(45);
    Frames(1);
    // Sorted along x, the left body would come first. The order here is that of their creation
    // instead.
    EXPECT_THAT(beam.Touching(), ElementsAre(right, left, middle, inner));
    // The corner body lies on the slant's line, about 2.26 from its middle. The one at (2.6, 0) is
    // about 1.84 off that line and is not met.
    EXPECT_THAT(slant.Touching(), ElementsAre(middle, corner));
}

}  // namespace
}  // namespace pipfort
