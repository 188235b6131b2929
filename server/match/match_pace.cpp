#include "server/match/match_pace.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "mobs/waves/wave_pace.h"

namespace pipfort::server {
namespace {

// A report travels behind the battle, so lag only ever makes it later, and every bound is counted from the
// battle's start. A wave start may come a few seconds before the whole pace of the waves before it: that is
// for two clocks that do not quite agree, and it is one margin for the match, not one for each wave. The
// first wave still waits half of its second.
constexpr double kWaveMarginSeconds = 5;
constexpr double kEarliestWaveSeconds = 0.5;
// A leak may come at half its pace: a mob may walk a little less than a lane, and the mobs that are thrown
// across or come out of a portal keep to no spawn gaps, though none of them walks faster.
constexpr double kLeakSlack = 0.5;

using namespace wave_pace;

double WalkSeconds(double speed) {
    return speed > 0 ? kShortestWalk / speed : std::numeric_limits<double>::infinity();
}

}  // namespace

MatchPace::MatchPace(const BattlePace& pace, bool isCoop)
    : _pace(&pace),
      _isCoop(isCoop),
      _nextWaveAt(kStartDelaySeconds),
      _firstLeakAt((kStartDelaySeconds + WalkSeconds(pace.fastestMob)) * kLeakSlack),
      _leakGap(LeastSpawnGap() * kLeakSlack) {
    double bossWaveAt = kStartDelaySeconds;
    for (int wave = 1; wave < kWavesPerBossWave; ++wave) bossWaveAt += LeastWaveSeconds(wave);
    _bossLeakAt = (bossWaveAt + kBossArrivalSeconds + WalkSeconds(pace.fastestBoss)) * kLeakSlack;
}

bool MatchPace::TryStartWave(double seconds) {
    if (seconds < std::max(kEarliestWaveSeconds, _nextWaveAt - kWaveMarginSeconds)) return false;
    _nextWaveAt += LeastWaveSeconds(++_wave);
    return true;
}

bool MatchPace::CanLeak(double seconds, bool isBoss, int earlierLeaks) const {
    if (isBoss) return seconds >= _bossLeakAt;
    return seconds >= _firstLeakAt + earlierLeaks * _leakGap;
}

double MatchPace::LeastWaveSeconds(int wave) const {
    const double stagger = _isCoop ? kCoopStaggerSeconds : 0.0;
    const bool isBossWave = wave % kWavesPerBossWave == 0;
    const auto covers = [wave](const WaveRow& row) { return row.minWave <= wave && wave <= row.maxWave; };
    const bool isCovered = std::ranges::any_of(_pace->waves, covers);
    double least = std::numeric_limits<double>::infinity();
    for (const WaveRow& row : _pace->waves) {
        if (!(isCovered ? covers(row) : row.maxWave == 0)) continue;
        // Its one boss pair lasts as long as the bosses live, which may be no time at all.
        const double spawns =
            isBossWave ? kBossArrivalSeconds + stagger : row.mobs * (row.timeSpawnMin + stagger);
        least = std::min(least, spawns + (row.timeDelay > 0 ? kPauseStepSeconds : 0.0));
    }
    return std::isinf(least) ? 0 : least;
}

double MatchPace::LeastSpawnGap() const {
    double least = _isCoop ? kCoopStaggerSeconds : std::numeric_limits<double>::infinity();
    for (const WaveRow& row : _pace->waves) least = std::min(least, row.timeSpawnMin);
    return std::isinf(least) ? 0 : least;
}

}  // namespace pipfort::server
