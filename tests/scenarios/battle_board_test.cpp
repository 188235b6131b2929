// The boards of a real match: what one player does by finger, the other player's game shows.
#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/dice/dice_type.h"
#include "battle/game_mode.h"
#include "mobs/mob.h"
#include "tests/scenarios/battle_play.h"
#include "tests/scenarios/player_steps.h"
#include "tests/support/lockstep.h"

namespace pipfort {
namespace {

using Json = GameProcess::Json;
using BoardCheck = std::function<bool(const Json& board)>;
// Of the states of the game that acts and of the other game.
using MatchCheck = std::function<bool(const Json& here, const Json& there)>;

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

using FacesFit = std::function<bool(const std::string& dropped, const std::string& target)>;

FacesFit Faces(std::string dropped, std::string target) {
    return [dropped = std::move(dropped), target = std::move(target)](
               const std::string& one, const std::string& two) { return one == dropped && two == target; };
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

    // Throws unless the match comes to be as expected, and both games to show the same two sides.
    void Await(const MatchCheck& isExpected) {
        Json here;
        Json there;
        const auto agree = [&] {
            here = own.State();
            there = other.State();
            return isExpected(here, there) && here["board"] == there["opponentBoard"] &&
                   here["opponentBoard"] == there["board"] && here["powerUps"] == there["opponentPowerUps"] &&
                   here["opponentPowerUps"] == there["powerUps"];
        };
        if (!own.StepUntil(agree, 3))
            throw std::runtime_error(fmt::format("one sees {}\nand the other {}", here.dump(), there.dump()));
    }

    void AwaitBoard(const BoardCheck& isExpected) {
        Await([&](const Json& here, const Json& /*there*/) { return isExpected(here["board"]); });
    }

    void Buy() {
        const std::size_t count = own.State()["board"].size();
        own.Tap("GetDiceButton");
        AwaitBoard([count](const Json& board) { return board.size() == count + 1; });
    }

    // Buys until the board has two dice with faces that fit, the one to drop and the one that takes it.
    Drop BuyPair(const FacesFit& fits) {
        for (;; Buy()) {
            const Json board = own.State()["board"];
            for (const Json& dropped : board) {
                for (const Json& target : board) {
                    const Drop drop{dropped["slot"], target["slot"]};
                    if (drop.from != drop.to && fits(FaceAt(board, drop.from), FaceAt(board, drop.to)))
                        return drop;
                }
            }
        }
    }

    void Drag(const Drop& drop) { own.Do(fmt::format("drag {} {}", Slot(drop.from), Slot(drop.to))); }

    Drop Merge(const FacesFit& fits) {
        const Drop drop = BuyPair(fits);
        Drag(drop);
        return drop;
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

    BoardPlayer(ann, bob, GetParam()).Merge(Faces("assassin1", "assassin1"));
    const int pips = GetParam() == GameMode::PvP ? 0 : 2;
    victim.AwaitBoard([pips](const Json& board) { return PipCount(board) == pips; });
}

INSTANTIATE_TEST_SUITE_P(InBothModes, TwoBoards, testing::Values(GameMode::PvP, GameMode::PvE),
                         [](const auto& info) { return info.param == GameMode::PvP ? "PvP" : "Coop"; });

// The ids of the mobs on one side's path.
std::set<int> MobsOn(const Json& state, bool isOwn, bool isPortal = false) {
    std::set<int> ids;
    for (const Json& mob : state["mobs"]) {
        if (mob["own"] == isOwn && (!isPortal || mob["portal"] == true)) ids.insert(mob["id"].get<int>());
    }
    return ids;
}

// One portal mob has come to the other path and, in co-op, one to each.
bool BringsPortalMobs(const Json& before, const Json& here, const Json& there) {
    // "own" is each game's own side, and `before` is of the merging game.
    const auto arrived = [&](const Json& state, bool isOwn) {
        std::set<int> ids = MobsOn(state, isOwn, true);
        const bool isMergersPath = &state == &here ? isOwn : !isOwn;
        for (const int id : MobsOn(before, isMergersPath, true)) ids.erase(id);
        return ids.size();
    };
    const std::size_t onOwnPath = here["mode"] == "PvE" ? 1 : 0;
    return arrived(here, false) == 1 && arrived(there, true) == 1 && arrived(here, true) == onOwnPath &&
           arrived(there, false) == onOwnPath;
}

// Level 9 makes each grade of the stash worth 28 SP.
constexpr int kStashOfTwo = 2 * 28;

// One rule of the merge table, tried by each player in turn. Both have a deck of fire and that type.
struct SpecialMerge {
    const char* name;
    DiceType type;
    const char* dropped;
    const char* target;
    // Of the merging game's state before the drag and after it, and the other game's state after it.
    std::function<bool(const Drop& drop, const Json& before, const Json& here, const Json& there)> leaves;
    // The floating text that the merging player sees.
    std::string text = {};
    // What both players see go off; it needs a mob to aim at.
    std::string flash = {};
};

const SpecialMerge kSpecialMerges[] = {
    {"Joker", DiceType::joker, "joker1", "fire1",
     [](const Drop& drop, const Json&, const Json& here, const Json&) {
         return FaceAt(here["board"], drop.from) == "fire1" && FaceAt(here["board"], drop.to) == "fire1";
     }},
    {"Castling", DiceType::castling, "castling1", "fire1",
     [](const Drop& drop, const Json&, const Json& here, const Json&) {
         return FaceAt(here["board"], drop.from) == "fire1" && FaceAt(here["board"], drop.to) == "castling1";
     }},
    {"Supply", DiceType::supply, "supply1", "fire1",
     [](const Drop& drop, const Json&, const Json& here, const Json&) {
         return FaceAt(here["board"], drop.from).empty() && FaceAt(here["board"], drop.to) == "fire2";
     }},
    {"MimicOntoAnother", DiceType::mimic, "mimic1", "fire1",
     [](const Drop& drop, const Json&, const Json& here, const Json&) {
         return FaceAt(here["board"], drop.from).empty() && FaceAt(here["board"], drop.to).ends_with('2');
     }},
    {"AnotherOntoAMimic", DiceType::mimic, "fire1", "mimic1",
     [](const Drop& drop, const Json&, const Json& here, const Json&) {
         return FaceAt(here["board"], drop.from).empty() && FaceAt(here["board"], drop.to).ends_with('2');
     }},
    {"Stash", DiceType::stash, "stash1", "stash1",
     [](const Drop& drop, const Json& before, const Json& here, const Json&) {
         return FaceAt(here["board"], drop.from).empty() &&
                here["sp"] >= before["sp"].get<int>() + kStashOfTwo;
     },
     fmt::format("+{}", kStashOfTwo)},
    // A merge keeps the pips that were bought, one fewer than a tenth of the price, and the summoned die adds
    // one.
    {"Summon", DiceType::summon, "summon1", "summon1",
     [](const Drop&, const Json&, const Json& here, const Json&) {
         return PipCount(here["board"]) == here["price"].get<int>() / 10;
     }},
    {"Portal", DiceType::portal, "portal1", "portal1",
     [](const Drop&, const Json& before, const Json& here, const Json& there) {
         return BringsPortalMobs(before, here, there);
     }},
};

// A warhead needs a mob in play to aim at, and the dice on the board kill one in a second or two. Two of
// them in play leave the time for a drag.
bool AwaitsMobsInPlay(GameProcess& game) {
    return game.StepUntil([&] {
        return std::ranges::count_if(game.State()["mobs"], [](const Json& mob) {
                   return mob["own"] == true && mob["progress"] > kMobInPlayProgress;
               }) >= 2;
    });
}

// In co-op, where the mobs take longer to kill, so that there is something to aim at; in the first waves of
// a match of two, the dice kill each mob too soon after it comes into play.
const SpecialMerge kWarheadMerge[] = {
    {"Nuclear",
     DiceType::nuclear,
     "nuclear1",
     "nuclear1",
     [](const Drop& drop, const Json&, const Json& here, const Json&) {
         return FaceAt(here["board"], drop.from).empty() && FaceAt(here["board"], drop.to).ends_with('2');
     },
     {},
     "Fallout"},
};

bool ShowsText(GameProcess& game, const std::string& text) {
    return std::ranges::any_of(game.Do("tree")["objects"],
                               [&](const Json& object) { return object.value("text", "") == text; });
}

std::string MergeName(const testing::TestParamInfo<std::tuple<SpecialMerge, GameMode>>& info) {
    return fmt::format("{}{}", std::get<SpecialMerge>(info.param).name,
                       std::get<GameMode>(info.param) == GameMode::PvP ? "PvP" : "Coop");
}

class SpecialMerges : public testing::TestWithParam<std::tuple<SpecialMerge, GameMode>> {};

TEST_P(SpecialMerges, AreMirroredWhoeverMerges) {
    const auto& [merge, mode] = GetParam();
    Lockstep world(RichStart());
    GameProcess& ann = world.Join(DeckOfFireAnd(merge.type));
    GameProcess& bob = world.Join(DeckOfFireAnd(merge.type));
    EnterQuickGame({&ann, &bob}, mode);

    for (BoardPlayer player : {BoardPlayer(ann, bob, mode), BoardPlayer(bob, ann, mode)}) {
        SCOPED_TRACE(player.own.State()["master"] ? "the master merges" : "the other client merges");
        Drop drop = player.BuyPair(Faces(merge.dropped, merge.target));
        if (!merge.flash.empty()) {
            ASSERT_TRUE(AwaitsMobsInPlay(player.own));
        }
        const Json before = player.own.State();
        player.Drag(drop);
        if (!merge.text.empty()) {
            EXPECT_TRUE(ShowsText(player.own, merge.text));
        }
        if (!merge.flash.empty()) {
            // It goes off on each screen where its mob is by then. The dice may shoot the mobs away during
            // the drag: then the pair merges quietly, and another pair tries.
            bool isSeenHere = false;
            bool isSeenThere = false;
            for (int pair = 0; pair < 3 && !isSeenHere; ++pair) {
                if (pair > 0) {
                    drop = player.BuyPair(Faces(merge.dropped, merge.target));
                    ASSERT_TRUE(AwaitsMobsInPlay(player.own));
                    player.Drag(drop);
                }
                player.own.StepUntil(
                    [&] {
                        isSeenHere = isSeenHere || player.own.IsVisible(merge.flash);
                        isSeenThere = isSeenThere || player.other.IsVisible(merge.flash);
                        return isSeenHere && isSeenThere;
                    },
                    3);
            }
            EXPECT_TRUE(isSeenHere);
            EXPECT_TRUE(isSeenThere);
        }
        player.Await(
            [&](const Json& here, const Json& there) { return merge.leaves(drop, before, here, there); });
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, SpecialMerges,
                         testing::Combine(testing::ValuesIn(kSpecialMerges),
                                          testing::Values(GameMode::PvP, GameMode::PvE)),
                         MergeName);
INSTANTIATE_TEST_SUITE_P(Warhead, SpecialMerges,
                         testing::Combine(testing::ValuesIn(kWarheadMerge), testing::Values(GameMode::PvE)),
                         MergeName);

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
