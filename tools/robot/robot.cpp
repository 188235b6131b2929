/*
 * Finds objects by name in the active scene tree, judges whether a finger could reach them, and
 * plays presses and drags on the offscreen window. Names are resolved part by part into
 * candidates, which are then narrowed by visibility and by the hit test. Waiting and gestures run
 * frames through the callback given to the constructor, and measure time on the engine's clock, so
 * that clock must move on with the frames or a wait would not end.
 */
#include "tools/robot/robot.h"

#include <random>

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/runtime/time.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer.h"
#include "engine/ui/popup.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace pipfort {
namespace {

// Some things, such as a mob, never come to rest.
constexpr double kLongestWaitForRest = 1;
// How far the middle may move from one frame to the next and still count as resting.
constexpr float kRestingStep = 0.5f;

// Skips what is already found, because candidates can overlap: for "Row/Label" with one Row inside
// another, the inner label is reached through both.
void Collect(Object& object, const std::string& name, std::vector<Object*>& found) {
    if (!object.IsActive()) return;
    if (object.Name() == name && std::ranges::count(found, &object) == 0) found.push_back(&object);
    for (int index = 0; index < object.ChildCount(); ++index) Collect(object.Child(index), name, found);
}

void CollectControls(Object& object, std::vector<Object*>& found) {
    if (!object.IsActive()) return;
    if (object.Get<IClickHandler>() || object.Get<IPressHandler>() || object.Get<IDragHandler>())
        found.push_back(&object);
    for (int index = 0; index < object.ChildCount(); ++index) CollectControls(object.Child(index), found);
}

// An object lies within itself.
bool LiesWithin(const Object& object, const Object& ancestor) {
    return &object == &ancestor || (object.Parent() && LiesWithin(*object.Parent(), ancestor));
}

const Object& RootOf(const Object& object) {
    return object.Parent() ? RootOf(*object.Parent()) : object;
}

}  // namespace

void Robot::Step(double seconds) {
    StepUntil([] { return false; }, seconds);
}

// Tests the condition before the time, so a condition that already holds runs no frame, and one
// that comes true in the last frame still counts. The slack keeps rounding in the summed frame
// times from adding a frame.
bool Robot::StepUntil(const std::function<bool()>& condition, double seconds) {
    constexpr double kRoundingSlack = 1e-6;
    const double deadline = Time::Real() + seconds - kRoundingSlack;
    while (!condition()) {
        if (Time::Real() >= deadline) return false;
        _runFrame();
    }
    return true;
}

void Robot::Await(const std::string& name, double seconds) {
    Object* found = nullptr;
    // The name is looked up afresh for each test, so the object may be replaced while waiting.
    // What the last lookup left in found tells the two failures apart in the message.
    if (StepUntil([&] { return (found = TryFind(name)) && IsReady(*found); }, seconds))
        return AwaitRest(found);
    throw std::runtime_error(
        fmt::format("{} is still {} after {} s", name, found ? "covered" : "not visible", seconds));
}

void Robot::AwaitGone(const std::string& name, double seconds) {
    if (StepUntil([&] { return !TryFind(name); }, seconds)) return;
    throw std::runtime_error(fmt::format("{} is still visible after {} s", name, seconds));
}

// The first test has no earlier position to compare with, so an object that exists gets at least
// one frame. The result of StepUntil is dropped on purpose: what still moves at the end of the
// wait is accepted as it is.
void Robot::AwaitRest(const Ref<Object>& object) {
    std::optional<Vec2> previous;
    const auto rests = [&] {
        // An object that has gone away ends the wait.
        if (!object) return true;
        const Vec2 middle = object->Bounds().Center();
        const std::optional<Vec2> before = std::exchange(previous, middle);
        return before && Distance(*before, middle) < kRestingStep;
    };
    StepUntil(rests, kLongestWaitForRest);
}

std::vector<Object*> Robot::Matches(const std::string& name) const {
    std::vector<Ref<Object>> candidates = Object::Roots();
    std::vector<Object*> found;
    // The first part is sought from the roots down, themselves included, and each later part from
    // the children of the previous matches, so one object cannot serve as both parts of "Row/Row".
    for (const std::string& part : Split(name, '/')) {
        found = MatchPart(candidates, part);
        candidates.clear();
        for (const Object* parent : found)
            std::ranges::copy(parent->Children(), std::back_inserter(candidates));
    }
    return found;
}

std::vector<Object*> Robot::MatchPart(const std::vector<Ref<Object>>& candidates, std::string part) const {
    std::optional<int> index;
    if (const std::size_t bracket = part.find('['); bracket != std::string::npos && part.ends_with(']')) {
        // Takes what is between the brackets: "Row[12]" has 7 characters and its bracket at 3, so
        // 7 - 3 - 2 = 2 characters are read from position 4, giving 12.
        index = ParseInt(part.substr(bracket + 1, part.size() - bracket - 2));
        if (!index || *index < 0) throw std::runtime_error(part + " has no usable index");
        part.resize(bracket);
    }
    std::vector<Object*> found;
    for (const Ref<Object>& candidate : candidates) Collect(*candidate, part, found);
    // Without an index the hidden matches stay in. With one they are dropped before counting, and
    // an index past the end gives no match, not an error.
    if (!index) return found;
    std::erase_if(found, [this](const Object* object) { return !IsVisible(*object); });
    return *index < std::ssize(found) ? std::vector{found[*index]} : std::vector<Object*>();
}

Object* Robot::TryFind(const std::string& name) const {
    std::vector<Object*> found = Matches(name);
    std::erase_if(found, [this](const Object* object) { return !IsVisible(*object); });
    // A single visible match is returned without asking whether it can be reached, so a result may
    // still be covered.
    if (found.size() < 2) return found.empty() ? nullptr : found.front();
    const auto reachable =
        std::ranges::find_if(found, [this](const Object* object) { return IsReachable(*object); });
    return reachable != found.end() ? *reachable : found.front();
}

Object& Robot::Find(const std::string& name) const {
    if (Object* found = TryFind(name)) return *found;
    throw std::runtime_error(name + " is not visible");
}

std::string Robot::TextOf(const std::string& name) const {
    const Object& object = Find(name);
    // The object's own input field comes before any label in its tree.
    if (const auto* field = object.Get<InputField>()) return field->GetText();
    for (const Text* label : object.GetAllInTree<Text>()) {
        if (label->Owner().IsActive()) return label->GetText();
    }
    throw std::runtime_error(name + " shows no text");
}

// The shuffle depends on the seed alone, so the same controls in the same order give the same
// choice again. The hit must be the control itself, which is stricter than IsReachable.
Object* Robot::AnyControl(unsigned seed) const {
    std::vector<Object*> controls;
    for (const Ref<Object>& root : Object::Roots()) CollectControls(*root, controls);
    std::ranges::shuffle(controls, std::minstd_rand(seed));
    const auto found = std::ranges::find_if(controls, [this](const Object* control) {
        return IsVisible(*control) && _window.HitTest(Middle(*control)) == control;
    });
    return found == controls.end() ? nullptr : *found;
}

// Accepts a hit on either side in the tree: a label inside the named button, or the button around
// a named label. Hitting nothing also counts as reachable.
bool Robot::IsReachable(const Object& object) const {
    const Object* hit = _window.HitTest(Middle(object));
    return !hit || LiesWithin(*hit, object) || LiesWithin(object, *hit);
}

// Stricter than being visible: an object in a popup has to wait until that popup is fully shown. A
// hit within the same root counts as ready, and so does one on another popup unless that one is
// hiding, so an open popup in front does not hold up the wait.
bool Robot::IsReady(const Object& object) const {
    const auto* popup = object.GetInParents<Popup>();
    if (popup && popup->GetState() != Popup::State::Shown) return false;
    const Object* hit = _window.HitTest(Middle(object));
    if (!hit || &RootOf(*hit) == &RootOf(object)) return true;
    if (const auto* cover = hit->GetInParents<Popup>()) return cover->GetState() != Popup::State::Hiding;
    // Popups are drawn above the loading screen, even those that let the pointer through to it.
    return popup != nullptr;
}

// Aims at the part in view, since the middle of a row that is half scrolled out may lie outside
// its list. With nothing in view it falls back to the whole bounds.
Vec2 Robot::Middle(const Object& object) const {
    return _window.VisiblePart(object).value_or(object.Bounds()).Center();
}

// Runs a frame between press and release even for 0 seconds, as in Tap, so the game gets to see
// the finger down.
void Robot::Hold(Vec2 position, double seconds) {
    _window.Press(position);
    _runFrame();
    Step(seconds);
    _window.Release(position);
    _runFrame();
}

void Robot::Drag(Vec2 from, Vec2 to, double seconds) {
    // However long a frame takes, a finger passes through some points on its way.
    constexpr float kLongestStride = 0.25f;
    _window.Press(from);
    const double start = Time::Real();
    for (float progress = 0; progress < 1;) {
        _runFrame();
        // Progress follows the clock but gains at most a quarter per frame. A drag of 0.1 s with
        // frames of 0.1 s thus passes 0.25, 0.5, 0.75 and 1, taking four frames and longer than
        // asked.
        progress = std::min(progress + kLongestStride, static_cast<float>((Time::Real() - start) / seconds));
        _window.Move(Lerp(from, to, progress));
    }
    _window.Release(to);
    _runFrame();
}

void Robot::ScrollTo(const std::string& name) {
    // Uses Matches and not TryFind, because what has to be scrolled to is usually out of view.
    // Only the first match counts.
    const std::vector<Object*> found = Matches(name);
    if (found.empty()) throw std::runtime_error("nothing active is named " + name);
    // Works from the innermost list outwards, so an outer list is centred after the inner ones
    // have moved the object.
    for (Object* above = found.front()->Parent(); above; above = above->Parent()) {
        ScrollView* view = ScrollView::Of(*above);
        if (view && !view->IsPaged()) view->CenterOn(*found.front());
    }
    _runFrame();
}

}  // namespace pipfort
