/*
 * Drives a real game process through its menus by tapping named objects and waiting for others to
 * appear. TrainedProfile writes the preferences first, then GameProcess starts on that folder, and
 * the constructor waits for the menu to read the user id. The mode methods start from the battle
 * page, and StartMatch takes two players from there into a shared battle.
 */
#include "tests/support/online_player.h"

#include <fstream>

#include <fmt/format.h>

#include "app/prefs.h"

namespace pipfort {
namespace {

constexpr double kLoadSeconds = 120;

}  // namespace

TrainedProfile::TrainedProfile() {
    const nlohmann::json preferences = {{std::string(Prefs::PREFIX) + Prefs::TUTORIAL.name, 2}};
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game process starts.
    std::ofstream(_trainedFolder.Path() + "/preferences.json") << preferences;
}

OnlinePlayer::OnlinePlayer(const ServerProcess& server)
    : GameProcess({.profile = _trainedFolder.Path(), .server = &server}) {
    AwaitMenu();
    // "User17" becomes 17. stoi throws if no number follows.
    _userId = std::stoi(Text("BattlePage/UserNameText").substr(std::string_view("User").size()));
}

void OnlinePlayer::ChooseMode(GameMode mode) {
    Tap(mode == GameMode::PvP ? "PvPButton" : "PvEButton");
    Await("FastGameButton");
}

void OnlinePlayer::Search(GameMode mode) {
    ChooseMode(mode);
    Tap("FastGameButton");
}

void OnlinePlayer::Invite(int userId, GameMode mode) {
    ChooseMode(mode);
    Tap("CustomGameButton");
    Tap("PopupInput/InputField");
    // The text goes to the field tapped just before, so the order of these steps matters.
    Do(fmt::format("type {}", userId));
    Tap("PopupInput/ConfirmButton");
}

void OnlinePlayer::GiveUp() {
    Tap("LeaveButton");
    Tap("GiveUpButton");
}

void OnlinePlayer::AwaitSearchState(const std::string& line, double seconds) {
    Await("PopupMatchSearching", seconds);
    // Without a pause between the looks, as a last line stays for only a second.
    const double deadline = State()["time"].get<double>() + seconds;
    for (std::string shown; (shown = Text("PopupMatchSearching/StateText")) != line;) {
        if (State()["time"] > deadline) {
            throw std::runtime_error(fmt::format("the search says \"{}\", not \"{}\"", shown, line));
        }
    }
}

void OnlinePlayer::AwaitMenu() {
    Await("MainScene", kLoadSeconds);
}

void OnlinePlayer::AwaitBattle() {
    Await("GameScene", kLoadSeconds);
    // The scene is up before the other player is ready, and this popup covers it until then.
    AwaitGone("PopupWaitOtherPlayer", kLoadSeconds);
}

void StartMatch(OnlinePlayer& first, OnlinePlayer& second, GameMode mode) {
    // Only the last taps need be close together, or the first player is given the bot.
    first.ChooseMode(mode);
    second.ChooseMode(mode);
    first.Tap("FastGameButton");
    second.Tap("FastGameButton");
    first.AwaitBattle();
    second.AwaitBattle();
}

}  // namespace pipfort
