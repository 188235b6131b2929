// A visual on a mob whose clip bears a rule: a mark that strikes when it has played, or a boss's cast.
#pragma once

#include <optional>
#include <string>

#include "app/animation_event_actions.h"

namespace pipfort {

// Makes an inactive child from assets/qml/mobs/<name>. Each activation plays it for `seconds`, with a cast
// event on the way if there is a `castTime`, and then it deactivates itself.
AnimationEventActions& AddMobClip(Object& mob, const std::string& name, float seconds,
                                  std::optional<float> castTime = {});

}  // namespace pipfort
