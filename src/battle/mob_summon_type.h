// How a mob came onto the field: with a wave, through a portal merge, or called by a boss.
#pragma once

namespace pipfort {

enum class MobSummonType { DEFAULT = 0, PORTAL = 1, COBRA = 2 };

}  // namespace pipfort
