// The menu's one way of moving a shown number to a new value.
#pragma once

#include <optional>

#include "engine/motion/tween.h"

namespace pipfort {

inline constexpr float kCountSeconds = 1;

// Moves `shown` to `target` from what it is when the tween begins, so that a count which was started during
// another one carries on from there. `shown` must live as long as the tween does.
template <class Number, class Draw>
Tween CountTo(Number& shown, Number target, Draw draw) {
    return Tween::Value(0, 1, kCountSeconds,
                        [&shown, target, draw, from = std::optional<double>()](float t) mutable {
                            if (!from) from = shown;
                            shown = t < 1 ? static_cast<Number>(*from + (target - *from) * t) : target;
                            draw();
                        });
}

}  // namespace pipfort
