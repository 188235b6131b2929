// What each dice type does, in numbers, on the master.
#include "battle/game_controller.h"
#include "tests/combat/arena.h"

namespace pipfort {
namespace {

using enum DiceType;
using Numbers = Arena::Numbers;
constexpr DiceType kPlain = Arena::kPlain;

// One row per dice type. The expected list must match the measured one in length as well as in
// value.
struct DiceCase {
    DiceType type;
    Arena::Effects effects;
    // A plain function pointer, so the lambdas in the table cannot capture; all they need comes in
    // as arguments.
    Numbers (*measure)(Arena&, DiceType);
    Numbers expected;
};

// Long enough for the first pip's first shot to land and its chain to end, and too short for a second pip's.
constexpr double kOneShot = 1.22;

template <class... Values>
Numbers Of(Values... values) {
    // The cast lets counts, flags and ints into a braced list of floats, which would otherwise
    // reject them as narrowing.
    return {static_cast<float>(values)...};
}

// The mob that has taken one shot of a die.
Mob& Shot(Arena& arena, DiceType type, int grade = 1, int mobType = 1) {
    Mob& mob = arena.Stand(6, mobType);
    arena.Put(type, grade, 2);
    arena.Seconds(kOneShot);
    return mob;
}

// What one shot and its chain deal to four mobs in a row, of which only the second is near the first.
Numbers Row(Arena& arena, DiceType type) {
    // The gaps are 0.3, 2.2 and 2.5. The fire die's splash of 4 stops at the second mob, while the
    // electric die's chain goes on to the third with 6 and 3, which are 60 and 30 percent of 10.
    const std::array mobs{&arena.Stand(8), &arena.Stand(7.7f), &arena.Stand(5.5f), &arena.Stand(3)};
    arena.Put(type, 1, 4);
    arena.Seconds(1.5);
    return Of(arena.Total(*mobs[0]), arena.Total(*mobs[1]), arena.Total(*mobs[2]), arena.Total(*mobs[3]));
}

// A value of the plain dice beside a grade 2 aura and diagonal to it, and of the first once the aura has
// gone.
template <float (Dice::*Value)() const>
Numbers Aura(Arena& arena, DiceType type) {
    // Slots run five to a row, so 7 is the centre of the board, 8 lies to its right and 3 touches
    // it only at a corner.
    Dice& aura = arena.Put(type, 2, 7);
    const Dice& beside = arena.Put(kPlain, 1, 8);
    const Dice& diagonal = arena.Put(kPlain, 1, 3);
    Numbers values{(beside.*Value)(), (diagonal.*Value)()};
    // The last reading proves that the bonus leaves with the die that lent it.
    GameController::DestroyDice({aura});
    values.push_back((beside.*Value)());
    return values;
}

// The die's interval every second, from half a second on.
Numbers Pace(Arena& arena, DiceType type) {
    const Dice& dice = arena.Put(type, 1, 0);
    Numbers intervals;
    // Reads at 0.5, 1.5, 2.5 and 3.5 seconds, away from the whole seconds at which the pace
    // changes.
    for (const double seconds : {0.5, 1.0, 1.0, 1.0}) {
        arena.Seconds(seconds);
        intervals.push_back(dice.AttackSpeed());
    }
    return intervals;
}

// Both dice get the same grade. The first is dragged from slot 0 onto the second in slot 1, and
// which is which decides the action.
void Merge(Arena& arena, DiceType dropped, DiceType onto, int grade) {
    arena.Put(dropped, grade, 0);
    arena.Put(onto, grade, 1);
    arena.Drag(0, 1);
}

// The grades in the two slots of a merge, a second later; 0 for an empty one.
Numbers Grades(Arena& arena) {
    // The wait lets the merge finish, after which a slot may hold no die at all, hence the null
    // check.
    arena.Seconds(1.2);
    const auto grade = [&](int slot) { return arena.At(slot) ? arena.At(slot)->CurrentGrade() : 0; };
    return Of(grade(0), grade(1));
}

// clang-format off
const DiceCase kDiceCases[] = {
    {fire, {4, 0, 0.8f}, Row, {10, 4, 0, 0}},
    {earth, {100, 0.5f}, [](Arena& arena, DiceType type) {
         const Mob& mob = Shot(arena, type);
         // Copied before time runs on, as the factor is back at 1 half a second later.
         const float stunned = mob.Effects().SpeedFactor();
         arena.Seconds(0.5);
         return Of(stunned, mob.Effects().SpeedFactor());
     }, {0, 1}},
    {water, {}, Row, {10, 0, 0, 0}},
    // Intervals of 1, 1, 1, 0.7, 0.5 and 0.5 seconds.
    {air, {30, 0, 0.5f}, [](Arena& arena, DiceType type) {
         arena.Stand(6);
         const Dice& dice = arena.Put(type, 1, 2);
         // Shots fall at 1, 2 and 3 seconds, then at 3.7, 4.2 and 4.7. The next would come at 5.2,
         // just after the second reading at 5.1.
         arena.Seconds(3.5);
         const int early = dice.shootCount;
         arena.Seconds(1.6);
         return Of(early, dice.shootCount);
     }, {3, 6}},
    {electric, {0, 0, 60, 30}, Row, {10, 6, 3, 0}},
    {metal, {0, 0, 250}, [](Arena& arena, DiceType type) {
         const Mob& common = Shot(arena, type);
         // Standing ahead of the common mob, the boss draws the next shot: 250 percent of 10 is
         // 25.
         const Mob& boss = arena.Stand(7, Arena::kBoss);
         arena.Seconds(1.1);
         return Of(arena.Total(common), arena.Total(boss));
     }, {10, 25}},
    {poison, {3, 0, 10}, [](Arena& arena, DiceType type) {
         const Mob& mob = Shot(arena, type, 2);
         // With the die gone, only the poison still ticks, so the last amount is its 3 × grade 2 =
         // 6.
         GameController::DestroyDice({arena.At(2)});
         arena.Seconds(10);
         return Of(arena.Taken(mob).back());
     }, {6}},
    {ice, {20, 0, 30}, [](Arena& arena, DiceType type) {
         const Mob& mob = Shot(arena, type);
         const float once = mob.Effects().SpeedFactor();
         // A second hit would slow by 40 percent if nothing held it back; the limit of 30 leaves
         // 0.7.
         arena.Seconds(1.1);
         return Of(once, mob.Effects().SpeedFactor());
     }, {0.8f, 0.7f}},
    {deadly, {100}, [](Arena& arena, DiceType type) {
         const Mob& common = Shot(arena, type);
         const Mob& boss = arena.Stand(7, Arena::kBoss);
         arena.Seconds(3);
         // The common mob ends with a kill, written as -1. The boss's smallest amount is an
         // ordinary 10, so no kill was tried on it.
         return Of(arena.Taken(common).back(), std::ranges::min(arena.Taken(boss)));
     }, {-1, 10}},
    {light, {10}, Aura<&Dice::AttackSpeed>, {0.8f, 1, 1}},
    {piercing, {15}, [](Arena& arena, DiceType type) { return Of(Shot(arena, type, 2).CrackedModifier()); }, {0.3f}},
    // After the second shot the beam runs back two units from the target.
    {laser, {50, 0.5f, 2, 4}, [](Arena& arena, DiceType type) {
         // The target at 8 takes two shots of 10 and 50 from the beam. The beam reaches back to 6,
         // so the mob at 6.5 takes the 50 too and the one at 5.2 takes nothing.
         const std::array mobs{&arena.Stand(8), &arena.Stand(6.5f), &arena.Stand(5.2f)};
         arena.Put(type, 1, 2);
         arena.Seconds(2.9);
         return Of(arena.Total(*mobs[0]), arena.Total(*mobs[1]), arena.Total(*mobs[2]));
     }, {70, 50, 0}},
    // The first of its three ticks comes before the mob does.
    {lava, {7, 0.75f, 0.3f, 0.6f}, [](Arena& arena, DiceType type) {
         arena.Put(type, 1, 2);
         const Mob& mob = arena.StandOn(arena.AwaitZone("Lava"));
         // Removed so that no shot of its own mixes with the ticks of the zone.
         GameController::DestroyDice({arena.At(2)});
         arena.Seconds(2);
         return arena.Taken(mob);
     }, {7, 7}},
    {energy, {20}, Row, {30, 0, 0, 0}},
    {nuclear, {5, 0, 1.5f}, [](Arena& arena, DiceType type) {
         // The boss is damaged where the common mob half a unit behind it is killed. The mob at 2
         // is out of reach, and the last one stands on the other lane.
         const std::array mobs{&arena.Stand(7, Arena::kBoss), &arena.Stand(6.5f), &arena.Stand(2), &arena.Stand(5, 1, false)};
         Merge(arena, type, type, 2);
         arena.Seconds(0.5);
         return Of(arena.Total(*mobs[0]), arena.Total(*mobs[1]), arena.Total(*mobs[2]), arena.Total(*mobs[3]));
     }, {200, -1, 0, 0}},
    {DiceType::random, {0, 0, 20, 30}, [](Arena& arena, DiceType type) {
         const Mob& mob = Shot(arena, type, 7);
         // Floor and ceiling give 30 and 40 only if some hit falls below 31 and another above 39,
         // so the case needs many hits: hence grade 7 and ten more seconds.
         arena.Seconds(10);
         const auto [least, most] = std::ranges::minmax(arena.Taken(mob));
         return Of(std::floor(least), std::ceil(most));
     }, {30, 40}},
    {resource, {6.5f, 1}, [](Arena& arena, DiceType type) {
         arena.Put(type, 3, 0);
         // Time for two payouts. 138 fits a start of 100 and twice 6.5 × 3 = 19.5, each cut to 19;
         // cutting only the sum would give 139.
         arena.Seconds(2.2);
         return Of(GameController::UserSp());
     }, {138}},
    {critical, {500}, Aura<&Dice::CritChance>, {10, 0, 0}},
    {stash, {0, 0, 25}, [](Arena& arena, DiceType type) {
         Merge(arena, type, type, 2);
         return Of(GameController::UserSp());
     }, {200}},
    {teleport, {101}, [](Arena& arena, DiceType type) {
         const Mob& mob = Shot(arena, type);
         arena.Seconds(2);
         // The mob was put at 6, so 0.7 means that it was sent back to near the start.
         return Of(mob.Distance());
     }, {0.7f}},
    {mimic, {}, [](Arena& arena, DiceType type) {
         Merge(arena, type, kPlain, 2);
         return Grades(arena);
     }, {0, 3}},
    {infect, {4, 0, 0.4f, 1, 0.8f}, [](Arena& arena, DiceType type) {
         Mob& carrier = Shot(arena, type, 3);
         // The order counts: the die goes first so that it cannot shoot the next mob, which must
         // already stand nearby when the carrier falls. Each tick is then 4 × grade 3 = 12.
         GameController::DestroyDice({arena.At(2)});
         const Mob& next = arena.Stand(5.6f);
         carrier.Despawn();
         arena.Seconds(2);
         return arena.Taken(next);
     }, {12, 12, 12}},
    {shock, {7}, Row, {17, 7, 0, 0}},
    {vampire, {4, 3}, [](Arena& arena, DiceType type) {
         Shot(arena, type, 2);
         arena.Seconds(0.5);
         // Taken after the shot has landed, so the difference holds just one payout of 4 × grade 2
         // = 8.
         const int before = GameController::UserSp();
         arena.Seconds(3);
         return Of(GameController::UserSp() - before);
     }, {8}},
    {tornado, {1, 2, 400}, Pace, {1, 1, 0.25f, 1}},
    {castling, {}, [](Arena& arena, DiceType type) {
         Merge(arena, type, kPlain, 2);
         return Of(arena.At(0)->Type() == kPlain, arena.At(1)->Type() == type);
     }, {1, 1}},
    // An L of three, and one that touches it only at a corner.
    {mechanic, {100}, [](Arena& arena, DiceType type) {
         // Slots 0 and 6 do not touch each other but both touch 1, so a group is linked through
         // its members and all of it speeds up.
         for (const int slot : {0, 1, 6, 12}) arena.Put(type, 1, slot);
         return Of(arena.At(0)->AttackSpeed(), arena.At(6)->AttackSpeed(), arena.At(12)->AttackSpeed());
     }, {0.25f, 0.25f, 1}},
    {landmine, {5, 100, 0.7f, 1.1f, 20}, [](Arena& arena, DiceType type) {
         arena.Put(type, 1, 2);
         const Mob& mob = arena.StandOn(arena.AwaitZone("Mine"));
         arena.Seconds(0.6);
         // The mine goes off once, for 50, and is gone from the field afterwards.
         return Of(arena.Total(mob), arena.Zones("Mine").size());
     }, {50, 0}},
    {sandswamp, {1, 3, 20, 50, 0.7f}, [](Arena& arena, DiceType type) {
         arena.Put(type, 1, 2);
         const Mob& mob = arena.StandOn(arena.AwaitZone("Sandswamp"));
         arena.Seconds(0.5);
         // 20 percent slower at first, and back to full speed by the second reading.
         const float inside = mob.Effects().SpeedFactor();
         arena.Seconds(0.7);
         return Of(inside, mob.Effects().SpeedFactor());
     }, {0.8f, 1}},
    {joker, {}, [](Arena& arena, DiceType type) {
         Merge(arena, type, kPlain, 2);
         arena.Seconds(1);
         // The dropped joker stays in its own slot, where it takes on the target's type at the
         // same grade.
         return Of(arena.At(0)->Type() == kPlain, arena.At(0)->CurrentGrade());
     }, {1, 2}},
    {butcher, {100, 30, 50, 20}, [](Arena& arena, DiceType type) {
         const Mob& common = Shot(arena, type);
         const Mob& boss = arena.Stand(7, Arena::kBoss);
         arena.Seconds(3);
         // The largest amounts stand out from the ordinary hits of 10: 500 and 200 are 50 and 20
         // percent of the mobs' 1000 hit points.
         return Of(std::ranges::max(arena.Taken(common)), std::ranges::max(arena.Taken(boss)));
     }, {500, 200}},
    {killer, {150}, Aura<&Dice::KillChance>, {3, 0, 0}},
    {barrier, {1, 3}, [](Arena& arena, DiceType type) {
         arena.Put(type, 1, 2);
         const Mob& mob = arena.StandOn(arena.AwaitZone("Barrier"));
         arena.Seconds(0.5);
         const float blocked = mob.Effects().SpeedFactor();
         arena.Seconds(0.7);
         return Of(blocked, mob.Effects().SpeedFactor());
     }, {0, 1}},
    {blizzard, {500, 0.5f, 50}, [](Arena& arena, DiceType type) {
         const Mob& other = arena.Stand(6, 1, false);
         return Of(Shot(arena, type, 2).Effects().SpeedFactor(), other.Effects().SpeedFactor());
     }, {0.8f, 1}},
    {growth, {0, 0.4f}, [](Arena& arena, DiceType type) {
         arena.Put(type, 6, 0);
         // Grade 7 is the top, so this die has to stay as it is while its neighbour grows from 6
         // to 7.
         arena.Put(type, 7, 1);
         arena.Seconds(2);
         return Grades(arena);
     }, {7, 7}},
    {summon, {}, [](Arena& arena, DiceType type) {
         Merge(arena, type, type, 2);
         // An ordinary merge would leave one die; the second is the summoned one.
         return Of(DiceOn(arena.View().Field(true)).size());
     }, {2}},
    // Alone it blazes: two quick shots that splash. A second solar die puts it out.
    {solar, {5, 0, 4, 1, 200, 0.9f}, [](Arena& arena, DiceType type) {
         const std::array mobs{&arena.Stand(6), &arena.Stand(5.7f)};
         arena.Put(type, 1, 2);
         arena.Seconds(1.75);
         arena.Put(type, 1, 3);
         arena.Seconds(0.6);
         // The hits on the first mob in order, followed by one sum for the second, which gets only
         // the splashes: 11 in all.
         Numbers taken = arena.Taken(*mobs[0]);
         taken.push_back(arena.Total(*mobs[1]));
         return taken;
     }, {10, 14, 7, 11}},
    {assassin, {}, [](Arena& arena, DiceType type) {
         // The victim is the only die on the other board, and it drops from grade 4 to 3.
         arena.Put(kPlain, 4, 3, false);
         arena.match->isBot = true;
         Merge(arena, type, type, 1);
         arena.Seconds(1.2);
         return Of(arena.At(3, false)->CurrentGrade());
     }, {3}},
    // Three pips spread over two mobs; then a grade 7 die meets a boss and a common mob on the other lane.
    {gun, {5}, [](Arena& arena, DiceType type) {
         const std::array mobs{&arena.Stand(7), &arena.Stand(6), &arena.Stand(7, Arena::kBoss, false), &arena.Stand(6, 1, false)};
         arena.Put(type, 3, 2);
         arena.Seconds(1.5);
         Numbers taken{arena.Total(*mobs[0]), arena.Total(*mobs[1])};
         arena.Put(type, 7, 2, false);
         arena.Seconds(5);
         // Only the first amount counts, as hits are not dealt and both mobs stay up to be shot
         // again.
         taken.insert(taken.end(), {arena.Taken(*mobs[2]).at(0), arena.Taken(*mobs[3]).at(0)});
         return taken;
     }, {10, 20, 60, -1}},
    // In one turn each of three orbs passes the mob.
    {elemental, {2, 2, 0.85f}, [](Arena& arena, DiceType type) {
         arena.Put(type, 3, 2);
         arena.Seconds(0.5);
         const Mob& mob = arena.Stand(6);
         arena.Seconds(2);
         // Counts just the orbs' hits, twice the base of 10, and so passes over the die's ordinary
         // shots.
         return Of(std::ranges::count(arena.Taken(mob), 20));
     }, {3}},
    {supply, {}, [](Arena& arena, DiceType type) {
         Merge(arena, type, kPlain, 2);
         return Grades(arena);
     }, {0, 3}},
    {portal, {150}, [](Arena& arena, DiceType type) {
         Numbers sent;
         // Set before the merge, which must spawn the mob at once, or the list goes back empty and
         // the case fails. The mob goes to the other side with 150 percent of the hit points.
         EXPECT_CALL(*arena.mobs, SpawnMob).WillOnce([&](bool isPlayer, float hp, auto...) { sent = Of(isPlayer, hp); });
         Merge(arena, type, type, 1);
         return sent;
     }, {0, 1.5f}},
    {hurricane, {1, 1, 1, 200, 400}, Pace, {1, 0.5f, 0.25f, 1}},
    {DiceType::time, {-20}, [](Arena& arena, DiceType type) {
         arena.Put(type, 3, 0);
         // Only the first shares both conditions, the other board and grade 3, so it alone slows
         // to 1.2. The second differs in grade and the third in side.
         const std::array dice{&arena.Put(kPlain, 3, 0, false), &arena.Put(kPlain, 2, 1, false), &arena.Put(kPlain, 3, 1)};
         Numbers intervals{dice[0]->AttackSpeed(), dice[1]->AttackSpeed(), dice[2]->AttackSpeed()};
         GameController::DestroyDice({arena.At(0)});
         intervals.push_back(dice[0]->AttackSpeed());
         return intervals;
     }, {1.2f, 1, 1, 1}},
};
// clang-format on

static_assert(std::size(kDiceCases) == kDiceTypeCount);

// The parameter is an index into the table, so a failure prints a number and the test's name tells
// the type.
class DiceEffect : public Arena, public testing::WithParamInterface<int> {};

TEST_P(DiceEffect, ShowsInNumbers) {
    const DiceCase& dice = kDiceCases[GetParam()];
    // Has to come before the measurement, which relies on the deck rows and the mock's defaults.
    Open(dice.type, dice.effects);
    EXPECT_THAT(dice.measure(*this, dice.type), testing::Pointwise(testing::FloatNear(0.01f), dice.expected));
}

// Test names must be unique, so a type listed twice is caught here, while the assertion above only
// counts the rows.
INSTANTIATE_TEST_SUITE_P(Every, DiceEffect, testing::Range(0, kDiceTypeCount), [](const auto& row) {
    return std::string(DiceTypeName(kDiceCases[row.param].type));
});

}  // namespace
}  // namespace pipfort
