// How soon the waves can come. The wave director keeps to these, and the local server reads them to know how
// soon a match's reports can come; whatever changes here changes for both.
#pragma once

namespace pipfort::wave_pace {

// The battle gives the players this long before the first wave, and a new master waits as long before it goes
// on with the wave.
inline constexpr float kStartDelaySeconds = 1;
inline constexpr int kWavesPerBossWave = 10;
// A boss wave clears the field and gives the players this long, in real time, before its bosses come.
inline constexpr float kBossArrivalSeconds = 3;
// The co-op lanes join, and a pair that set out together would then walk as one.
inline constexpr float kCoopStaggerSeconds = 1;
// The pause after a wave is counted down in steps of this, and the first of them always passes.
inline constexpr float kPauseStepSeconds = 1;
// In world units, the least that a mob walks from where it sets out to the end of its lane: every lane is
// about 12 long, and a portal's mob sets out a little way along it.
inline constexpr float kShortestWalk = 10;

}  // namespace pipfort::wave_pace
