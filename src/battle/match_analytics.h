// What is reported at the start and at the end of a match.
#pragma once

namespace pipfort {

class ICharacterService;
class IGameSceneService;
class IMatchmakingService;

// What the local player has done over the whole match.
struct MatchTotals {
    float damage;
    int sp;
    float seconds;
};

// A match without a room server is not reported.
void TrackMatchStart(const IMatchmakingService& match, const ICharacterService& profile);
// The match's result must have arrived.
void TrackMatchFinish(const IGameSceneService& state, const MatchTotals& totals,
                      const IMatchmakingService& match, const ICharacterService& profile);

}  // namespace pipfort
