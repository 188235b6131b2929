// Whole matches of the real game against the server's bot, one after the other, as fast as they can run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QTemporaryDir>

#include "battle/dice/dice_type.h"
#include "tools/headless/headless_game.h"

namespace pipfort::balance {

enum class MatchKind { Duel, Coop, Tutorial };

struct SimulationOptions {
    MatchKind kind = MatchKind::Duel;
    std::string tablesFolder;  // Empty: the tables that ship.
    std::uint32_t seed = 1;
    int upgrades = 0;  // Levels above its start level that every die has.
    double secondsPerMove = 0.5;
    int framesPerSecond = 60;
    bool isTraced = false;  // A line for each wave: clock, lives, mobs and both boards.
};

struct MatchResult {
    bool isWon = false;
    int wave = 0;
    double seconds = 0;
};

class Simulation {
public:
    explicit Simulation(const SimulationOptions& options);

    // Throws std::runtime_error when the match does not begin or does not end. The tutorial deals its own
    // deck.
    MatchResult Play(const std::vector<DiceType>& deck);

private:
    void Equip(const std::vector<DiceType>& deck);
    void EnterBattle();
    MatchResult Fight();
    void Trace(int wave) const;
    static std::string Board(bool isPlayer);

    SimulationOptions _options;
    QTemporaryDir _profile;
    HeadlessGame _game;
};

}  // namespace pipfort::balance
