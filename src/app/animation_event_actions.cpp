/*
 * Turns the names that the owner's Animator fires into calls. OnCreate subscribes OnClipEvent,
 * which picks one of four actions by name or hands the name on to SendEvent. Without an Animator
 * nothing is subscribed, and the public methods run just when called directly.
 */
#include "app/animation_event_actions.h"

#include "engine/motion/animator.h"
#include "engine/ui/popup.h"

namespace pipfort {

void AnimationEventActions::OnCreate() {
    if (auto* animator = Owner().Get<Animator>())
        animator->fired.Subscribe(this, &AnimationEventActions::OnClipEvent);
}

void AnimationEventActions::OnClipEvent(const std::string& name) {
    if (name == "DisableObject") return DisableObject();
    if (name == "DisableAnimator") return DisableAnimator();
    if (name == "CastSkill") return CastSkill();
    if (name == "DestroyObject") return DestroyObject();
    SendEvent(name);
}

void AnimationEventActions::DisableObject() {
    OnDisableObject.Raise();
    SetActive(false);
}

void AnimationEventActions::DisableAnimator() {
    // A missing Animator is tolerated, and the event is raised in either case.
    if (auto* animator = Owner().Get<Animator>()) animator->SetEnabled(false);
    OnDisableAnimator.Raise();
}

void AnimationEventActions::CastSkill() {
    OnCastSkill.Raise();
}

void AnimationEventActions::DestroyObject() {
    Owner().Destroy();
}

void AnimationEventActions::SendEvent(const std::string& eventName) {
    if (auto* popup = Owner().GetInParents<Popup>()) popup->SendEvent(eventName);
}

}  // namespace pipfort
