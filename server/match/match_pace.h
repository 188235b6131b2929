// How soon things can happen in a match, at the quickest that the tables allow. The master client runs the
// battle and reports on it; a report that comes sooner than its battle could have got there is refused.
#pragma once

#include "server/tables/tables.h"

namespace pipfort::server {

class MatchPace {
public:
    MatchPace(const BattlePace& pace, bool isCoop);

    // Each is given the seconds since the match began. A wave that may start counts as started.
    bool TryStartWave(double seconds);
    bool CanLeak(double seconds, bool isBoss) const;

private:
    // The least time from the start of the wave to the start of the next one.
    double LeastWaveSeconds(int wave) const;

    const BattlePace* _pace;
    bool _isCoop;
    int _wave = 0;
    double _nextWaveAt;
    double _bossLeakAt;
};

}  // namespace pipfort::server
