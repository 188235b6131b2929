// The real game for a new account that is past the tutorial, on a server that it shares with other players.
//
//     ServerProcess server(4);
//     OnlinePlayer ann(server), bob(server);
//     StartMatch(ann, bob, GameMode::PvP);
#pragma once

#include "battle/game_mode.h"
#include "tests/support/game_process.h"

namespace pipfort {

// A base of its own, so that the profile is there before the game starts and until it has quit.
class TrainedProfile {
protected:
    TrainedProfile();

    TemporaryFolder _trainedFolder;
};

class OnlinePlayer : private TrainedProfile, public GameProcess {
public:
    // Returns in the menu.
    explicit OnlinePlayer(const ServerProcess& server);

    int UserId() const { return _userId; }
    // The one that the account was registered under.
    std::string Name() const { return "User" + std::to_string(_userId); }

    // From the battle page to the popup that offers a quick game or a private one.
    void ChooseMode(GameMode mode);
    void Search(GameMode mode);
    void Invite(int userId, GameMode mode);
    void GiveUp();

    // Throws unless the search popup comes to show this line.
    void AwaitSearchState(const std::string& line, double seconds = 30);
    // Until the scene can be seen and played.
    void AwaitMenu();
    void AwaitBattle();

private:
    int _userId = 0;
};

// Both search at once, and are in the battle when it returns.
void StartMatch(OnlinePlayer& first, OnlinePlayer& second, GameMode mode);

}  // namespace pipfort
