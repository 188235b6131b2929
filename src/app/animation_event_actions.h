// What the clips of an object's Animator can do at a frame. A clip event names one of the operations; any
// other name is sent to the popup that the object belongs to.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace pipfort {

class AnimationEventActions : public Component {
public:
    using Component::Component;

    // Raised while the object is still active.
    Event<> OnDisableObject;
    // Raised once the animator is off.
    Event<> OnDisableAnimator;
    Event<> OnCastSkill;

    void DisableObject();
    void DisableAnimator();
    void CastSkill();
    void DestroyObject();
    void SendEvent(const std::string& eventName);

private:
    void OnCreate() override;
    void OnClipEvent(const std::string& name);
};

}  // namespace pipfort
