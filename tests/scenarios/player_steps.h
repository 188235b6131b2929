// The taps by which every scenario gets about the menu, into a match and out of it.
#pragma once

#include <string>

#include "battle/game_mode.h"
#include "tests/support/game_process.h"

namespace pipfort {

inline void OpenPage(GameProcess& game, const std::string& tab) {
    game.Tap(tab);
    game.Step(1);
}

inline void ChooseMode(GameProcess& game, GameMode mode) {
    game.Tap(mode == GameMode::PvP ? "PvPButton" : "PvEButton");
}

inline void Search(GameProcess& game, GameMode mode) {
    ChooseMode(game, mode);
    game.Tap("FastGameButton");
}

// Into the name popup, which is gone once this returns.
inline void EnterName(GameProcess& game, const std::string& name) {
    game.Tap("PopupInput/InputField");
    game.Do("type " + name);
    game.Tap("PopupInput/ConfirmButton");
    game.AwaitGone("PopupInput");
}

inline void AwaitBattle(GameProcess& game) {
    game.Await("GameScene");
    game.AwaitGone("PopupWaitOtherPlayer");
}

inline void GiveUp(GameProcess& game) {
    game.Tap("LeaveButton");
    game.Tap("GiveUpButton");
}

inline void LeaveResults(GameProcess& game) {
    game.Tap("OkButton");
    game.Await("MainScene");
}

}  // namespace pipfort
