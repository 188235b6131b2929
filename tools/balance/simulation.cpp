/*
 * Plays matches one after another in a single headless game, by changing the player's record on
 * the embedded server and then pressing the same buttons as a person. The constructor starts the
 * game and waits until the player is registered. Play then equips the deck, enters the battle,
 * lets a SensiblePlayer fight until the result screen opens, and goes back to the main scene,
 * where the next call has to begin. Each wait has a limit, so a game that hangs ends in an
 * exception.
 */
#include "tools/balance/simulation.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "battle/board/dice_power_up.h"
#include "battle/dice/dice.h"
#include "battle/game_scene_manager.h"
#include "engine/runtime/application.h"
#include "engine/runtime/time.h"
#include "engine/ui/popup.h"
#include "engine/ui/progress_bar.h"
#include "mobs/mob.h"
#include "mobs/mob_pooling_objects.h"
#include "mobs/waves/wave_director.h"
#include "server/context.h"
#include "server/game/variables.h"
#include "server/storage/player_store.h"
#include "server/tables/tables.h"
#include "tools/balance/sensible_player.h"
#include "tools/headless/embedded_server.h"

namespace pipfort::balance {
namespace {

constexpr int kUserId = 1;
constexpr double kScreenSeconds = 60;
constexpr double kPopupSeconds = 3;
// Measured on the game's clock from the start of Fight.
constexpr double kLongestMatchSeconds = 30 * 60;

// Such as the daily bonus or the plea for a rating. False when there was none.
bool DismissPopups() {
    bool hasFoundOne = false;
    for (const Ref<Object>& root : Object::Roots()) {
        // Looks at the root objects only, and a root may be null.
        auto* popup = root ? root->Get<Popup>() : nullptr;
        // A popup that is already on its way out is not counted, so the loop in EnterBattle can
        // end.
        if (!popup || popup->GetState() != Popup::State::Shown) continue;
        popup->Hide();
        hasFoundOne = true;
    }
    return hasFoundOne;
}

}  // namespace

// `_profile` is declared before `_game` in the class, so the temporary folder exists before the
// game is given its path and is removed only after the game is gone.
Simulation::Simulation(const SimulationOptions& options)
    : _options(options),
      _game({.profileFolder = _profile.path().toStdString(),
             .tablesFolder = options.tablesFolder,
             .seed = options.seed}) {
    _game.Start();
    server::PlayerStore& players = _game.OwnServer()->Get().GetContext().players;
    // Registration runs while the game is stepped, so the record cannot be updated until it is
    // found here.
    if (!_game.Player().StepUntil([&] { return players.Find(kUserId).has_value(); }, kScreenSeconds))
        throw std::runtime_error("the game did not register");
    // Before the login: a player who has had a match is spared the tutorial.
    if (options.kind == MatchKind::Tutorial) return;
    players.Update(kUserId, [](server::Player& player) { player.gameCount = 1; });
}

// The deck goes into the record before the battle is entered. Fight has to read the result screen
// before the tap on "OkButton" leaves it.
MatchResult Simulation::Play(const std::vector<DiceType>& deck) {
    Equip(deck);
    EnterBattle();
    const MatchResult result = Fight();
    _game.Player().Await("OkButton", kScreenSeconds);
    _game.Player().Tap("OkButton");
    _game.Player().Await("MainScene", kScreenSeconds);
    return result;
}

// Also wipes the streak and the rating, so that matches do not depend on each other.
void Simulation::Equip(const std::vector<DiceType>& deck) {
    const server::Context& context = _game.OwnServer()->Get().GetContext();
    context.players.Update(kUserId, [&](server::Player& player) {
        player.lossStreak = 0;
        player.rating = 0;
        // Filled up before each match, so that a long run cannot end for want of keys.
        player.pveKeys = server::variables::kPveKeysMax;
        server::Deck& types = player.decks.at(player.deckID);
        types.clear();
        for (const DiceType type : deck) {
            const int id = types.emplace_back(static_cast<int>(type));
            const server::DiceTypeRow& row = context.tables.diceTypes.at(id);
            // Assigned and not added, so playing a deck again does not raise its dice further. The
            // top level caps it: a start level of 5 with 20 upgrades and a top level of 15 gives
            // 15.
            player.dice[id].level = std::min(row.startLevel + _options.upgrades, row.TopLevel());
        }
    });
}

// The tutorial skips the menu, as the game goes to its battle without a button being pressed.
void Simulation::EnterBattle() {
    Robot& robot = _game.Player();
    if (_options.kind != MatchKind::Tutorial) {
        robot.Await("MainScene", kScreenSeconds);
        // One popup may follow another, so the wait starts over after each that was closed. The
        // loop ends only when 3 seconds have passed and none is showing.
        do {
            robot.Step(kPopupSeconds);
        } while (DismissPopups());
        const char* modeButton = _options.kind == MatchKind::Duel ? "PvPButton" : "PvEButton";
        for (const char* button : {modeButton, "FastGameButton"}) {
            robot.Await(button, kScreenSeconds);
            robot.Tap(button);
        }
    }
    robot.Await("GameScene", kScreenSeconds);
    // Set once the scene is there, and again for each match, so that no rate set on the way in
    // remains.
    Application::targetFrameRate = _options.framesPerSecond;
}

MatchResult Simulation::Fight() {
    const GameSceneManager& view = *GameSceneManager::Instance();
    SensiblePlayer player(_game.Player());
    MatchResult result;
    const double start = Time::Now();
    // The button belongs to the result screen, so finding it means that the match is over.
    while (!_game.Player().TryFind("OkButton")) {
        const int wave = WaveDirector::WaveInRoom();
        // Has to come before the next line, which raises `result.wave`; after it no wave would
        // count as new. As `result.wave` starts at 0, wave 1 is traced too.
        if (_options.isTraced && wave > result.wave) Trace(wave);
        result.wave = std::max(result.wave, wave);
        if (Time::Now() - start > kLongestMatchSeconds)
            throw std::runtime_error(fmt::format("the match did not end; it was in wave {}", result.wave));
        player.Move();
        // Sets the pace: at 0.5 seconds the player makes at most two moves a second.
        _game.Player().Step(_options.secondsPerMove);
    }
    result.seconds = view.timer;
    // Only a duel can be won here; the other kinds report false however they end.
    result.isWon = _options.kind == MatchKind::Duel && _game.Player().TryFind("TextWin");
    return result;
}

// Each board as its dice and grades, then its power-up levels: "fir3 ear1 +2+1+1+1+1".
std::string Simulation::Board(bool isPlayer) {
    const GameSceneManager& view = *GameSceneManager::Instance();
    std::string text;
    for (const Ref<Dice>& dice : DiceOn(view.Field(isPlayer)))
        text += fmt::format("{}{} ", DiceTypeName(dice->Type()).substr(0, 3), dice->CurrentGrade());
    for (const Ref<DicePowerUp>& button : view.PowerUps(isPlayer))
        text += fmt::format("+{}", button->powerUpLevel);
    return text;
}

// Counts the mobs of all three pools together, whatever the kind of match. The tutorial is shown
// like a duel, with the lives of both sides.
void Simulation::Trace(int wave) const {
    const GameSceneManager& view = *GameSceneManager::Instance();
    const bool isPvE = _options.kind == MatchKind::Coop;
    std::size_t mobs = 0;
    float mostHP = 0;
    for (const auto& pool :
         {view.mobPoolingObjects, view.opponentPoolingObjects, view.mobPoolingObjectsPvE}) {
        for (const Ref<Mob>& mob : pool->ActiveMobs()) {
            mostHP = std::max(mostHP, mob->HP());
            ++mobs;
        }
    }
    // A duel's lives are the player's and then the bot's.
    const std::string lives = isPvE
                                  ? fmt::format("{}", view.hpPvE->Value())
                                  : fmt::format("{} and {}", view.hpUser->Value(), view.hpOpponent->Value());
    fmt::print("  wave {:3} at {:5.0f} s, lives {}, {} mobs, most hp {:.0f}\n    {}\n    {}\n", wave,
               view.timer, lives, mobs, mostHP, Board(true), Board(false));
}

}  // namespace pipfort::balance
