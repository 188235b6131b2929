// One match as the server sees it: its two sides, their lives and how far it has come.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/value.h"
#include "server/storage/player.h"

namespace pipfort::server {

inline constexpr int kBotId = -1;
inline constexpr int kStartLives = 3;

// What the two sides are told of each other.
struct Profile {
    static Profile Of(const Player& player);

    bool IsBot() const { return id == kBotId; }

    int id = 0;
    std::string name;
    int avatarID = 0;
    std::string facebook;
    std::string avatarURL;
    int rating = 0;
    int level = 1;
    int wins = 0;
    int losses = 0;
    Deck deck;
    std::vector<int> deckLevels;
    int criticalDamage = 0;
};

struct Side {
    Profile profile;
    bool isBoosted = false;
    int lives = kStartLives;
    bool isReady = false;
    bool isWinner = false;
    // When the player's last room connection ended.
    double leftAt = 0;
    // The "game.finish" for the player's main connection, once there is one.
    Record result;
};

struct Match {
    Side* FindSide(int userId);
    Side& OpponentOf(const Side& side) { return sides[&side == &sides[0] ? 1 : 0]; }

    // The "users" of the match start and of the results.
    List Users() const;
    // The "users" of the room's join answer.
    List RoomUsers() const;
    // The name of the match's realtime room.
    std::string RoomName() const { return std::to_string(roomId); }

    int roomId = 0;
    int gameId = 0;  // Of the invitation; 0 for a quick game.
    bool isPvp = false;
    std::array<Side, 2> sides;  // A bot is second.
    int ownerId = 0;
    int wave = 0;
};

}  // namespace pipfort::server
