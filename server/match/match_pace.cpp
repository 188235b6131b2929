#include "server/match/match_pace.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pipfort::server {
namespace {

// A report travels behind the battle, so lag only ever makes it later. The slack is for two clocks that do
// not quite agree, and for what the tables do not say, such as a mob that walks a little less than a lane.
constexpr double kSlack = 0.5;

// The battle gives the players a second before the first wave.
constexpr double kFirstWaveSeconds = 1;
constexpr int kWavesPerBossWave = 10;
// The two mobs of a co-op pair set out this far apart.
constexpr double kCoopStaggerSeconds = 1;
// From a gate to the end of its lane, in world units: every lane is about 12, and a portal's mob sets out a
// little way along it.
constexpr double kShortestWalk = 10;

double WalkSeconds(double speed) {
    return speed > 0 ? kShortestWalk / speed : std::numeric_limits<double>::infinity();
}

}  // namespace

MatchPace::MatchPace(const BattlePace& pace, bool isCoop)
    : _pace(&pace), _isCoop(isCoop), _nextWaveAt(kFirstWaveSeconds * kSlack) {
    double bossWaveAt = kFirstWaveSeconds;
    for (int wave = 1; wave < kWavesPerBossWave; ++wave) bossWaveAt += LeastWaveSeconds(wave);
    _bossLeakAt = (bossWaveAt + WalkSeconds(pace.fastestBoss)) * kSlack;
}

bool MatchPace::TryStartWave(double seconds) {
    if (seconds < _nextWaveAt) return false;
    _nextWaveAt += LeastWaveSeconds(++_wave) * kSlack;
    return true;
}

bool MatchPace::CanLeak(double seconds, bool isBoss) const {
    if (isBoss) return seconds >= _bossLeakAt;
    return seconds >= (kFirstWaveSeconds + WalkSeconds(_pace->fastestMob)) * kSlack;
}

double MatchPace::LeastWaveSeconds(int wave) const {
    const double stagger = _isCoop ? kCoopStaggerSeconds : 0;
    // Its one boss pair lasts as long as the bosses live, which may be no time at all.
    if (wave % kWavesPerBossWave == 0) return stagger;

    const auto covers = [wave](const WaveRow& row) { return row.minWave <= wave && wave <= row.maxWave; };
    const bool isCovered = std::ranges::any_of(_pace->waves, covers);
    double least = std::numeric_limits<double>::infinity();
    for (const WaveRow& row : _pace->waves) {
        if (isCovered ? covers(row) : row.maxWave == 0)
            least = std::min(least, row.mobs * (row.timeSpawnMin + stagger));
    }
    return std::isinf(least) ? 0 : least;
}

}  // namespace pipfort::server
