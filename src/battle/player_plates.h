// Who plays: both sides' names, avatars, medals and lives.
#pragma once

namespace pipfort {

class GameSceneManager;
class ICharacterService;
class IMatchmakingService;

// From the room's entries, or from the profile in a match without a room server.
void ShowPlayerPlates(const GameSceneManager& view, const IMatchmakingService& match,
                      ICharacterService& profile);

}  // namespace pipfort
