/*
 * Runs tweens from one shared list that owns their states, while Tween handles only watch them.
 * Launch adds a state, the setters adjust it before its first step, and AdvanceAll moves each
 * active state by game time, then drops the finished ones. The start value is read only at the
 * first step, so whatever earlier tweens did to the object counts. Swings are also entered per
 * object, so that a new one can complete the old one first.
 */
#include "engine/motion/tween.h"

#include <map>
#include <numbers>

#include <QEasingCurve>

#include "engine/base/log.h"
#include "engine/runtime/time.h"
#include "engine/scene/object.h"

namespace pipfort {

// Drive fills the first three fields by position, so their order matters.
struct Tween::State {
    float seconds = 0;
    // Runs at the first step, and gives the function that applies an eased fraction.
    std::function<std::function<void(float)>()> begin;
    Lifetime object;
    bool isSwing = false;
    Ease ease = Ease::OutQuad;

    // Empty until the first Show makes it from `begin`; Value sets it directly and needs no
    // `begin`.
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    // Weak, so a finished predecessor can go; an expired one counts as over.
    std::weak_ptr<State> previous;
    Lifetime owner;
    float delay = 0;
    float elapsed = 0;
    bool over = false;

    bool IsActive() const { return !over && !object.HasEnded() && !owner.HasEnded(); }
};

namespace {

using State = Tween::State;

std::vector<std::shared_ptr<State>>& Running() {
    static std::vector<std::shared_ptr<State>> running;
    return running;
}

// The swing that each object has running, as a dozen may start in a frame among hundreds of tweens.
std::map<Lifetime, std::weak_ptr<State>>& Swings() {
    static std::map<Lifetime, std::weak_ptr<State>> swings;
    return swings;
}

// Unless a later swing of its object has taken its place.
void ForgetSwing(const std::shared_ptr<State>& swing) {
    auto& swings = Swings();
    const auto entry = swings.find(swing->object);
    if (entry != swings.end() && entry->second.lock() == swing) swings.erase(entry);
}

float Eased(Ease ease, float fraction) {
    // In the order of Ease.
    static const QEasingCurve kCurves[] = {
        QEasingCurve::Linear,    QEasingCurve::InQuad,    QEasingCurve::OutQuad, QEasingCurve::InOutQuad,
        QEasingCurve::OutCubic,  QEasingCurve::InOutSine, QEasingCurve::InBack,  QEasingCurve::OutBack,
        QEasingCurve::OutBounce, QEasingCurve::OutElastic};
    // The result may leave 0..1: InBack dips below 0 and OutBack passes 1 on the way.
    return static_cast<float>(kCurves[static_cast<int>(ease)].valueForProgress(fraction));
}

void Show(State& tween, float fraction) {
    if (!tween.apply) tween.apply = tween.begin();
    tween.apply(Eased(tween.ease, fraction));
}

void Finish(State& tween) {
    // Set before any callback runs, so that a Kill from inside one finds the tween inactive and
    // cannot finish it twice.
    tween.over = true;
    Show(tween, 1);
    // Checked again, since applying the last value may have ended the object or the owner.
    if (tween.onComplete && !tween.object.HasEnded() && !tween.owner.HasEnded()) tween.onComplete();
}

void Advance(State& tween) {
    // Time does not count while the predecessor is active, so the delay starts after it. A
    // predecessor that was killed or lost its object releases the tween as well.
    if (const auto previous = tween.previous.lock(); previous && previous->IsActive()) return;
    tween.elapsed += Time::Delta();
    const float time = tween.elapsed - tween.delay;
    if (time < 0) return;
    // With a delay of 0.5 and a length of 1, an elapsed 0.75 shows 0.25 of the way. A length of 0
    // always ends here, so the division below never meets a zero.
    if (time >= tween.seconds) {
        Finish(tween);
        return;
    }
    Show(tween, time / tween.seconds);
}

// Takes one property of an object from what it has at the first step to what `at` makes of that.
template <class T, class At>
State Drive(Object& object, T (Object::*get)() const, void (Object::*set)(T), float seconds, At at) {
    // The outer function reads the start value when it is called, and the inner one keeps it. Both
    // hold the object by reference, so they may run only while it lives, which IsActive checks
    // through its lifetime.
    const auto begin = [&object, get, set, at]() -> std::function<void(float)> {
        return [&object, set, at, from = (object.*get)()](float t) { (object.*set)(at(from, t)); };
    };
    return {seconds, begin, object.Life()};
}

template <class T>
auto Towards(T to) {
    // Lands exactly on the target, as float rounding could miss it: from 1e8 to 1, the sum would
    // give 0.
    return [to](T from, float t) { return t == 1 ? to : from + (to - from) * t; };
}

// Swings that die away, from 0 back to 0.
float Swing(float t, int vibrato) {
    // A sine of `vibrato` half waves under a falling line. With vibrato 2, t = 0.25 gives 0.75 and
    // t = 0.75 gives -0.25. A vibrato below 1 counts as 1, as 0 would not swing at all.
    return (1 - t) * std::sin(t * std::numbers::pi_v<float> * static_cast<float>(std::max(vibrato, 1)));
}

}  // namespace

Tween Tween::Launch(State state) {
    return Tween(Running().emplace_back(std::make_shared<State>(std::move(state))));
}

// Two swings of one object would each take the other's offset for the resting value.
Tween Tween::LaunchSwing(State tween) {
    // Completing the old swing puts the object back at rest before the new one reads its start
    // value.
    if (const auto other = Swings()[tween.object].lock(); other && other->IsActive()) Finish(*other);
    tween.isSwing = true;
    tween.ease = Ease::Linear;
    // Copied first, because the state is moved from in the next step.
    const Lifetime object = tween.object;
    Tween launched = Launch(std::move(tween));
    Swings()[object] = launched._state;
    return launched;
}

Tween Tween::Value(float from, float to, float seconds, std::function<void(float)> apply) {
    State tween{seconds};
    tween.apply = [from, to, apply = std::move(apply)](float t) { apply(Towards(to)(from, t)); };
    return Launch(std::move(tween));
}

Tween Tween::Move(Object& object, Vec2 position, float seconds) {
    return Launch(Drive(object, &Object::Position, &Object::SetPosition, seconds, Towards(position)));
}

Tween Tween::MoveLocal(Object& object, Vec2 position, float seconds) {
    return Launch(
        Drive(object, &Object::LocalPosition, &Object::SetLocalPosition, seconds, Towards(position)));
}

Tween Tween::Scale(Object& object, Vec2 scale, float seconds) {
    return Launch(Drive<Vec2>(object, &Object::Scale, &Object::SetScale, seconds, Towards(scale)));
}

Tween Tween::Rotate(Object& object, float degrees, float seconds) {
    return Launch(Drive(object, &Object::Rotation, &Object::SetRotation, seconds, Towards(degrees)));
}

Tween Tween::Fade(Object& object, float alpha, float seconds) {
    return Launch(Drive(object, &Object::Alpha, &Object::SetAlpha, seconds, Towards(alpha)));
}

Tween Tween::PunchScale(Object& object, Vec2 punch, float seconds, int vibrato, float elasticity) {
    const auto at = [=](Vec2 rest, float t) {
        // Elasticity scales only the swing to the far side: at 0.5, a swing of -0.25 becomes
        // -0.125, while 0.75 stays.
        const float swing = Swing(t, vibrato);
        return rest + punch * (swing < 0 ? swing * elasticity : swing);
    };
    return LaunchSwing(Drive<Vec2>(object, &Object::Scale, &Object::SetScale, seconds, at));
}

Tween Tween::ShakeScale(Object& object, float strength, float seconds, int vibrato) {
    const auto at = [=](Vec2 rest, float t) {
        return rest + Vec2{Swing(t, vibrato), Swing(t, vibrato + 1)} * strength;
    };
    return LaunchSwing(Drive<Vec2>(object, &Object::Scale, &Object::SetScale, seconds, at));
}

// Like the other setters, it changes the shared state, so it can be const, and it does nothing
// once that state is gone.
Tween Tween::SetEase(Ease ease) const {
    if (const auto tween = _state.lock()) tween->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto tween = _state.lock()) tween->delay = seconds;
    return *this;
}

Tween Tween::After(const Tween& previous) const {
    if (const auto tween = _state.lock()) tween->previous = previous._state;
    return *this;
}

Tween Tween::OwnedBy(const Tracked* owner) const {
    if (const auto tween = _state.lock()) tween->owner = owner->Life();
    return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
    if (const auto tween = _state.lock()) tween->onComplete = std::move(action);
    return *this;
}

bool Tween::IsActive() const {
    const auto tween = _state.lock();
    return tween && tween->IsActive();
}

// Without `complete` the value stays where the last step left it and the completion action does
// not run. A tween that has not yet stepped can still be completed, as Show prepares it on demand.
void Tween::Kill(bool complete) const {
    const auto tween = _state.lock();
    if (!tween || !tween->IsActive()) return;
    tween->over = true;
    if (complete) Finish(*tween);
}

void Tween::AdvanceAll() {
    auto& running = Running();
    // Callbacks may launch tweens and so move the list's storage. The index and the separately
    // allocated states stay valid, and new tweens start in the next frame.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        State& tween = *running[i];
        // A tween whose step fails is ended rather than tried again every frame.
        if (tween.IsActive() && !RunGuarded("a tween", [&] { Advance(tween); })) tween.over = true;
    }
    std::erase_if(running, [](const std::shared_ptr<State>& tween) {
        if (tween->IsActive()) return false;
        if (tween->isSwing) ForgetSwing(tween);
        return true;
    });
}

// Drops the tweens where they are, without completing them.
void Tween::Clear() {
    Running().clear();
    Swings().clear();
}

}  // namespace pipfort
