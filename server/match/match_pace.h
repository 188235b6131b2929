// How soon things can happen in a match, at the quickest that the tables allow. The master client runs the
// battle and reports on it; a report that comes sooner than its battle could have got there is refused.
#pragma once

#include "server/tables/tables.h"

namespace pipfort::server {

class MatchPace {
public:
    MatchPace(const BattlePace& pace, bool isCoop);

    // Each is given the seconds since the battle began. A wave that may start counts as started.
    bool TryStartWave(double seconds);
    // Of the side's lives, or in co-op of the shared ones, `earlierLeaks` mobs have cost some already.
    bool CanLeak(double seconds, bool isBoss, int earlierLeaks) const;

private:
    // The least time from the start of the wave to the start of the next one.
    double LeastWaveSeconds(int wave) const;
    // The least time between two mobs that set out, on either lane that loses the same lives.
    double LeastSpawnGap() const;

    const BattlePace* _pace;
    bool _isCoop;
    int _wave = 0;
    // When the next wave could start at the whole pace.
    double _nextWaveAt;
    double _firstLeakAt;
    double _leakGap;
    double _bossLeakAt;
};

}  // namespace pipfort::server
