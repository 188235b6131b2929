// The boards of a real match: what one player does by finger, the other player's game shows.
#include <algorithm>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/dice/dice_type.h"
#include "battle/game_mode.h"
#include "tests/scenarios/battle_play.h"
#include "tests/scenarios/player_steps.h"
#include "tests/support/lockstep.h"

namespace pipfort {
namespace {

using Json = GameProcess::Json;
using BoardCheck = std::function<bool(const Json& board)>;

server::ServerOptions RichStart() {
    server::ServerOptions options;
    options.spellPoints = 20'000;
    return options;
}

// With only two types in the deck, a few purchases bring any pair of them.
Lockstep::Change DeckOfFireAnd(DiceType type) {
    return [other = static_cast<int>(type), fire = static_cast<int>(DiceType::fire)](server::Player& player) {
        player.dice[other] = {.level = 9};
        player.decks[0] = {other, other, other, fire, fire};
    };
}

int PipCount(const Json& board) {
    int pips = 0;
    for (const Json& die : board) pips += die["grade"].get<int>();
    return pips;
}

// "fire1", or nothing for an empty slot.
std::string FaceAt(const Json& board, int slot) {
    const auto die = std::ranges::find_if(board, [slot](const Json& each) { return each["slot"] == slot; });
    return die == board.end() ? "" : (*die)["type"].get<std::string>() + (*die)["grade"].dump();
}

// The slots of the die that is dropped and of the one that it lands on.
struct Drop {
    int from;
    int to;
};

// One player's finger, and the other player's eyes.
class BoardPlayer {
public:
    BoardPlayer(GameProcess& own, GameProcess& other, GameMode mode) : own(own), other(other), _mode(mode) {}

    std::string Slot(int slot, bool isOwn = true) const {
        return fmt::format("{}Field{}/Slot{}", isOwn ? "User" : "Opponent",
                           _mode == GameMode::PvP ? "" : "PvE", slot);
    }

    // Throws unless the player's board comes to be as expected, and both games to show the same two sides.
    void AwaitBoard(const BoardCheck& isExpected) {
        Json here;
        Json there;
        const auto agree = [&] {
            here = own.State();
            there = other.State();
            return isExpected(here["board"]) && here["board"] == there["opponentBoard"] &&
                   here["opponentBoard"] == there["board"] && here["powerUps"] == there["opponentPowerUps"] &&
                   here["opponentPowerUps"] == there["powerUps"];
        };
        if (!own.StepUntil(agree, 3))
            throw std::runtime_error(fmt::format("one sees {}\nand the other {}", here.dump(), there.dump()));
    }

    void Buy() {
        const std::size_t count = own.State()["board"].size();
        own.Tap("GetDiceButton");
        AwaitBoard([count](const Json& board) { return board.size() == count + 1; });
    }

    // Buys until the board has two dice with faces that fit, and drags the one onto the other.
    Drop Merge(const std::function<bool(const std::string& dropped, const std::string& target)>& fits) {
        for (;; Buy()) {
            const Json board = own.State()["board"];
            for (const Json& dropped : board) {
                for (const Json& target : board) {
                    const Drop drop{dropped["slot"], target["slot"]};
                    if (drop.from == drop.to || !fits(FaceAt(board, drop.from), FaceAt(board, drop.to)))
                        continue;
                    own.Do(fmt::format("drag {} {}", Slot(drop.from), Slot(drop.to)));
                    return drop;
                }
            }
        }
    }

    Drop Merge(const std::string& dropped, const std::string& target) {
        return Merge(
            [&](const std::string& one, const std::string& two) { return one == dropped && two == target; });
    }

    GameProcess& own;
    GameProcess& other;

private:
    GameMode _mode;
};

void PowerUpFirstDie(BoardPlayer& player) {
    const Json state = player.own.State();
    const Json& deck = state["powerUps"];
    const auto button = std::ranges::find_if(
        deck, [&](const Json& each) { return each["type"] == state["board"][0]["type"]; });
    player.own.Tap(fmt::format("PowerUp{}", button - deck.begin()));
    player.AwaitBoard([](const Json& board) { return board[0]["powerUp"] == 2; });
}

std::string DamageUnderLongPress(GameProcess& game, const std::string& slot) {
    game.Do("press " + slot);
    game.Await("PopupDiceInfoInGame", 2);
    std::string damage = game.Text("PopupDiceInfoInGame/Attack/Value");
    game.Do("release " + slot);
    game.AwaitGone("PopupDiceInfoInGame", 2);
    return damage;
}

void Emote(BoardPlayer& player) {
    player.own.Tap("EmoteButton");
    player.own.Tap("Emote3");
    for (GameProcess* game : {&player.own, &player.other}) {
        game->Await("PopupEmotion", 1);
        EXPECT_EQ(game->Describe("PopupEmotion/Emote")["sprite"], "emotes/3");
    }
    player.other.AwaitGone("PopupEmotion");
}

class TwoBoards : public testing::TestWithParam<GameMode> {
protected:
    Lockstep world{RichStart()};
};

TEST_P(TwoBoards, StayTheSameThroughEveryActionUntilOneGivesUp) {
    GameProcess& ann = world.Join();
    GameProcess& bob = world.Join();
    EnterQuickGame({&ann, &bob}, GetParam());

    for (BoardPlayer player : {BoardPlayer(ann, bob, GetParam()), BoardPlayer(bob, ann, GetParam())}) {
        player.Buy();
        EXPECT_EQ(player.own.State()["price"], 20);

        const Drop drop = player.Merge(std::equal_to());
        player.AwaitBoard([drop](const Json& board) {
            return FaceAt(board, drop.from).empty() && FaceAt(board, drop.to).ends_with('2');
        });
        PowerUpFirstDie(player);

        const int slot = player.own.State()["board"][0]["slot"];
        EXPECT_EQ(DamageUnderLongPress(player.own, player.Slot(slot)),
                  DamageUnderLongPress(player.other, player.Slot(slot, false)));
        Emote(player);
    }

    GiveUp(bob);
    const bool isPvP = GetParam() == GameMode::PvP;
    ann.Await(isPvP ? "PopupResults/TextWin" : "PopupResultsPVE", 3);
    bob.Await(isPvP ? "PopupResults/TextLose" : "PopupResultsPVE", 3);
}

TEST_P(TwoBoards, AnAssassinChangesADieOfTheOtherPlayer) {
    GameProcess& ann = world.Join(DeckOfFireAnd(DiceType::assassin));
    GameProcess& bob = world.Join();
    EnterQuickGame({&ann, &bob}, GetParam());
    BoardPlayer victim(bob, ann, GetParam());
    victim.Buy();

    BoardPlayer(ann, bob, GetParam()).Merge("assassin1", "assassin1");
    const int pips = GetParam() == GameMode::PvP ? 0 : 2;
    victim.AwaitBoard([pips](const Json& board) { return PipCount(board) == pips; });
}

INSTANTIATE_TEST_SUITE_P(InBothModes, TwoBoards, testing::Values(GameMode::PvP, GameMode::PvE),
                         [](const auto& info) { return info.param == GameMode::PvP ? "PvP" : "Coop"; });

TEST(SpecialMerges, JokersAndCastlingsAreMirrored) {
    Lockstep world(RichStart());
    GameProcess& ann = world.Join(DeckOfFireAnd(DiceType::joker));
    GameProcess& bob = world.Join(DeckOfFireAnd(DiceType::castling));
    EnterQuickGame({&ann, &bob}, GameMode::PvE);

    BoardPlayer first(ann, bob, GameMode::PvE);
    const Drop copy = first.Merge("joker1", "fire1");
    first.AwaitBoard([copy](const Json& board) {
        return FaceAt(board, copy.from) == "fire1" && FaceAt(board, copy.to) == "fire1";
    });

    BoardPlayer second(bob, ann, GameMode::PvE);
    const Drop swap = second.Merge("castling1", "fire1");
    second.AwaitBoard([swap](const Json& board) {
        return FaceAt(board, swap.from) == "fire1" && FaceAt(board, swap.to) == "castling1";
    });
}

TEST(SpecialMerges, SuppliesAndSummonsAreMirrored) {
    Lockstep world(RichStart());
    GameProcess& ann = world.Join(DeckOfFireAnd(DiceType::supply));
    GameProcess& bob = world.Join(DeckOfFireAnd(DiceType::summon));
    EnterQuickGame({&ann, &bob}, GameMode::PvP);

    BoardPlayer first(ann, bob, GameMode::PvP);
    const Drop gift = first.Merge("supply1", "fire1");
    first.AwaitBoard([gift](const Json& board) {
        return FaceAt(board, gift.from).empty() && FaceAt(board, gift.to) == "fire2";
    });

    // A merge keeps the pips that were bought, and the summoned die adds one.
    BoardPlayer second(bob, ann, GameMode::PvP);
    second.Merge("summon1", "summon1");
    const int bought = bob.State()["price"].get<int>() / 10 - 1;
    second.AwaitBoard([bought](const Json& board) { return PipCount(board) == bought + 1; });
}

TEST(BotBoard, IsFilledMergedAndPoweredUp) {
    Lockstep world(RichStart());
    GameProcess& game = world.Join();
    EnterQuickGame({&game}, GameMode::PvP);

    const auto comesToHold = [&](const BoardCheck& check) {
        return game.StepUntil([&] { return check(game.State()["opponentBoard"]); }, 10);
    };
    EXPECT_TRUE(comesToHold([](const Json& board) { return board.size() == 15; }));
    EXPECT_TRUE(comesToHold([](const Json& board) { return PipCount(board) > std::ssize(board); }));
    EXPECT_TRUE(comesToHold([](const Json& board) {
        return std::ranges::any_of(board, [](const Json& die) { return die["powerUp"] > 1; });
    }));
    EXPECT_THAT(game.State()["board"], testing::IsEmpty());
}

}  // namespace
}  // namespace pipfort
