/*
 * Hangs a hidden one-clip visual under the mob and returns the AnimationEventActions placed beside
 * its animator, so that the caller can subscribe to the clip's events before it activates the
 * visual.
 */
#include "mobs/mob_clip.h"

#include "engine/motion/animator.h"

namespace pipfort {

AnimationEventActions& AddMobClip(Object& mob, const std::string& name, float seconds,
                                  std::optional<float> castTime) {
    Clip clip{name, seconds, {}, false, {}};
    if (castTime) clip.events.push_back({*castTime, "CastSkill"});
    clip.events.push_back({seconds, "DisableObject"});

    Object& visual = Object::Instantiate({name, "mobs/" + name, {}}, &mob, false);
    visual.SetLocalPosition({});
    visual.Add<Animator>(std::vector{clip});
    return visual.Add<AnimationEventActions>();
}

}  // namespace pipfort
