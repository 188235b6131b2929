// The records that realtime events carry as JSON text. `isP` is the side as the receiver sees it: true for a
// die or mob of the receiver's own.
#pragma once

#include "battle/records/json_record.h"

namespace pipfort {

// clang-format off
struct SkillModel {
    PIPFORT_JSON_RECORD(SkillModel,
        (int, id),  // A mob or a slot, depending on the event.
        (bool, isP),
        (float, v1),
        (float, v2),
        (float, v3),
        (float, v4))
};

struct TeleportSkillModel {
    PIPFORT_JSON_RECORD(TeleportSkillModel,
        (int, id),
        (bool, isP),
        (bool, isTeleport))
};

struct NuclearBulletModel {
    PIPFORT_JSON_RECORD(NuclearBulletModel,
        (int, idx),  // The slot of the launching die.
        (int, grd),
        (bool, isP),
        (float, dist))  // How far along its lane the target is.
};
// clang-format on

}  // namespace pipfort
