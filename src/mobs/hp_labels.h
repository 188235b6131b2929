// Mobs bunch up on their lanes, and their health labels with them. The label of the mob that has come
// furthest is read whole; one behind it that would run into a label shown ahead of it, or lie under the
// picture of a mob ahead of it, which is drawn over it, is hidden. A hidden label shows again only once it
// is clear by a margin, so that two mobs that walk side by side do not make it flicker.
#pragma once

#include <span>

#include "engine/base/geometry.h"

namespace pipfort {

struct HpLabel {
    // In canvas units: the label, and the part of its mob's picture that hides labels behind it.
    Rect area;
    Rect picture;
    bool shown = true;
};

// `labels` run from the mob that has come furthest back; each is told whether it shows now.
void SpaceHpLabels(std::span<HpLabel> labels);

}  // namespace pipfort
