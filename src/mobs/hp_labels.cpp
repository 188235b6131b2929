#include "mobs/hp_labels.h"

#include <algorithm>

namespace pipfort {
namespace {

// Between two labels that show, so that their numbers never read as one; and the room that a hidden one
// needs to show again.
constexpr float kLabelGap = 4;
constexpr float kLabelClearance = 12;

bool Overlaps(const Rect& one, const Rect& other, float margin) {
    return one.min.x - margin < other.max.x && other.min.x < one.max.x + margin &&
           one.min.y - margin < other.max.y && other.min.y < one.max.y + margin;
}

}  // namespace

void SpaceHpLabels(std::span<HpLabel> labels) {
    for (auto label = labels.begin(); label != labels.end(); ++label) {
        const float margin = label->shown ? kLabelGap : kLabelClearance;
        label->shown = std::none_of(labels.begin(), label, [&](const HpLabel& ahead) {
            return (ahead.shown && Overlaps(ahead.area, label->area, margin)) ||
                   Overlaps(ahead.picture, label->area, margin - kLabelGap);
        });
    }
}

}  // namespace pipfort
