// The two kinds of match.
#pragma once

namespace pipfort {

enum class GameMode { PvP = 0, PvE = 1 };

}  // namespace pipfort
