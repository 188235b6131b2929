// The rules that cut across the dice types.
#include <map>

#include "battle/game_controller.h"
#include "battle/records/skill_model.h"
#include "combat/projectiles/bullet_pooling_objects.h"
#include "combat/projectiles/dice_bullet.h"
#include "combat/projectiles/shell_bullets.h"
#include "combat/skills/dice_elemental_skill.h"
#include "combat/skills/dice_laser_skill.h"
#include "popups/battle/info_popup.h"
#include "tests/combat/arena.h"

namespace pipfort {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Arena, PipsStartOneAfterAnotherAndStandStillWhileSilencedOrPaused) {
    Open(kPlain, {});
    Stand(6);
    Dice& dice = Put(kPlain, 3, 2);
    Seconds(1.1);
    EXPECT_EQ(dice.shootCount, 1);

    // Silence and pause each last 2 seconds and are covered by one count at the end, so a shot let
    // through by either would raise it to 2.
    dice.SilenceEffect(9);
    Seconds(2);
    dice.RemoveSilence(9);
    EventController::Invoke<EventMessage::Pause>(true);
    Seconds(2);
    EXPECT_EQ(dice.shootCount, 1);

    // The second pip needs only another 0.25 seconds once both holds are lifted, so the first shot
    // and the second lie within 1.35 seconds of running time; the 4 seconds of standing still add
    // no shot.
    EventController::Invoke<EventMessage::Pause>(false);
    Seconds(0.25);
    EXPECT_EQ(dice.shootCount, 2);
}

TEST_F(Arena, AShotOutlivesItsDieButNotItsMob) {
    Open(kPlain, {});
    for (const bool isMobReused : {false, true}) {
        Mob& mob = Stand(9);
        Dice& dice = Put(kPlain, 1, 10);
        while (dice.shootCount == 0) Seconds(0);
        // The die goes while its shot is still in the air, so whatever lands from here on can't
        // depend on the die any more.
        GameController::DestroyDice({dice});
        // Only the difference from this total is judged, so nothing the mob took earlier counts in
        // either round.
        const float before = Total(mob);
        // A new ID on the same object is how a mob looks that went back to the pool and came out
        // as another. The shot must tell the two apart by ID, since the reference stays good.
        if (isMobReused) mob.ID += 100;
        Seconds(0.5);
        EXPECT_EQ(Total(mob) - before, isMobReused ? 0 : 10);
        mob.Despawn();
    }
}

TEST_F(Arena, SteadyFireMakesNoNewProjectiles) {
    Open(DiceType::shock, {5});
    for (const float distance : {8.0f, 7.0f, 6.0f}) Stand(distance);
    Put(DiceType::shock, 7, 2);
    // Children of the pool's owner are counted whether they are active or not, so a projectile
    // made on top of the stock would show even after it had come back.
    const int stock = View().bulletPoolingObjects->Owner().ChildCount();
    Seconds(10);
    // Without enough shots the unchanged stock would prove nothing; more than 50 make sure that
    // projectiles are really being used again.
    EXPECT_GT(At(2)->shootCount, 50);
    EXPECT_EQ(View().bulletPoolingObjects->Owner().ChildCount(), stock);
}

TEST_F(Arena, AHypnotisedDieHealsWithShotAndSplash) {
    Open(DiceType::fire, {4, 0, 0.8f});
    const Mob& target = Stand(6);
    const Mob& near = Stand(5.7f);
    Put(DiceType::fire, 1, 2).HypnosisEffect();
    Seconds(1.5);
    // Healing is recorded as negative damage. The mob that is shot at gets the shot's 10 alone and
    // no splash on top, while the one 0.3 behind it gets the splash of 4, the first of the
    // effects.
    EXPECT_THAT(Taken(target), ElementsAre(-10));
    EXPECT_THAT(Taken(near), ElementsAre(-4));
}

TEST_F(Arena, OnlyTheStormMakesAHurricanesShotsCritical) {
    Open(DiceType::hurricane, {1.5f, 1, 1, 100, 100});
    Stand(6);
    Put(DiceType::hurricane, 1, 2);
    Seconds(2.4);
    // The die has had time to shoot by now, so a zero here rules out criticals before the storm;
    // the single one counted 2.2 seconds later, at 4.6 seconds in all, belongs to the storm.
    EXPECT_EQ(criticalHits, 0);
    Seconds(2.2);
    EXPECT_EQ(criticalHits, 1);
}

TEST_F(Arena, AGunPipLosesNoShotOnAMobThatHasGone) {
    Open(DiceType::gun, {});
    Mob& first = Stand(8);
    Mob& second = Stand(7);
    const Mob& third = Stand(6);
    Put(DiceType::gun, 2, 2);
    Seconds(1.5);
    // Both mobs ahead of the third go at the same moment, so a pip that still holds either of them
    // as its target has to find another one.
    first.Despawn();
    second.Despawn();
    Seconds(1);
    // One hit of 10 for each pip of the grade 2 die. A shot lost on a mob that has gone would
    // leave a single entry here.
    EXPECT_THAT(Taken(third), ElementsAre(10, 10));
}

TEST_F(Arena, AGunAtTheTopGradeTurnsTheAimOfItsSidesGunDiceForTheRestOfTheMatch) {
    Open(DiceType::gun, {});
    const Dice& earlier = Put(DiceType::gun, 2, 0);
    const DiceAttackTargetType aim = earlier.Attributes().attackTargetType;
    // If the aim were random from the start, the checks at the end would pass without the top
    // grade die having done anything.
    ASSERT_NE(aim, DiceAttackTargetType::random);
    Put(DiceType::gun, 7, 1);
    Seconds(0.1);
    // The top grade die is removed before the next one is placed, so the later die can't get its
    // aim from a die that still stands.
    GameController::DestroyDice({At(1)});
    const Dice& later = Put(DiceType::gun, 3, 4);
    // The reference reads the attributes afresh, so this covers a die placed before the top grade
    // one, and the next line covers a die placed after it was gone.
    EXPECT_EQ(earlier.Attributes().attackTargetType, DiceAttackTargetType::random);
    EXPECT_EQ(later.Attributes().attackTargetType, DiceAttackTargetType::random);
}

TEST_F(Arena, AnAuraFollowsASwapAndASilenceOutlastsIt) {
    Open(DiceType::light, {10});
    Put(DiceType::light, 1, 0);
    const Dice& neighbour = Put(kPlain, 1, 1);
    // Both events of a swap are sent without any die changing its slot. The aura is let go of on
    // the first and given again on the second, so the neighbour should end up where it began.
    const auto swapNothing = [] {
        EventController::Invoke<EventMessage::PreSwap>();
        EventController::Invoke<EventMessage::Swap>();
    };
    swapNothing();
    // An aura of 10 percent takes the speed from 1 to 0.9. If the swap gave the aura again without
    // having taken it off first, the value would be lower than that.
    EXPECT_FLOAT_EQ(neighbour.AttackSpeed(), 0.9f);

    EventController::Invoke<EventMessage::SendSilence>(SkillModel{0, true, 0, 0, 0, 0}, 9);
    EventController::Invoke<EventMessage::SendSilence>(SkillModel{0, true, 0, 0, 0, 0}, 8);
    // Boss 8 has taken the silence over from boss 9, so this call must change nothing. The swap
    // that follows checks that it doesn't bring the aura back under a silence either.
    EventController::Invoke<EventMessage::RemoveSilence>(9);
    swapNothing();
    EXPECT_FLOAT_EQ(neighbour.AttackSpeed(), 1);
    EventController::Invoke<EventMessage::RemoveSilence>(8);
    EXPECT_FLOAT_EQ(neighbour.AttackSpeed(), 0.9f);

    EventController::Invoke<EventMessage::SendSilence>(SkillModel{0, true, 0, 0, 0, 0}, 9);
    // This event names no boss, and yet it ends a silence that boss 9 began.
    EventController::Invoke<EventMessage::DisableSilence>();
    EXPECT_FLOAT_EQ(neighbour.AttackSpeed(), 0.9f);
}

struct SilenceCase {
    DiceType type;
    Arena::Effects effects;
    // What the skill of a grade 2 die in slot 0 does, beside a plain grade 2 die on the other board: 1 while
    // the skill works, and 0 while it does not.
    float (*measure)(Arena&);
};

class SilencedSkill : public Arena, public testing::WithParamInterface<SilenceCase> {};

// A second boss takes the silence over: only it can lift it.
TEST_P(SilencedSkill, AnswersToTheLatestBoss) {
    const auto& [type, effects, measure] = GetParam();
    Open(type, effects);
    Put(kPlain, 2, 2, false);
    Put(type, 2, 0);
    Seconds(0.3);
    // The first entry is taken before any silence. It shows that the skill works at all, without
    // which the zeros that follow would mean nothing.
    std::vector<float> works{measure(*this)};
    // Boss 9 silences, boss 8 takes over, boss 9 lets go in vain, and boss 8 lets go for good. The
    // first element is spelled out as a pair because the type of the whole list is deduced from
    // it.
    for (const auto& [silences, bossId] : {std::pair(true, 9), {true, 8}, {false, 9}, {false, 8}}) {
        if (silences) {
            EventController::Invoke<EventMessage::SendSilence>(SkillModel{0, true, 0, 0, 0, 0}, bossId);
        } else {
            EventController::Invoke<EventMessage::RemoveSilence>(bossId);
        }
        works.push_back(measure(*this));
    }
    // The entries stand for: before the silence, after boss 9, after boss 8, after 9 lets go and
    // after 8 lets go. They are compared exactly, so a skill that works by halves fails too.
    EXPECT_THAT(works, ElementsAre(1, 0, 0, 0, 1));
}

// For the time die, an effect of 50 slows the other board's die to 0.5, and 2 * (1 - 0.5) gives 1;
// at the full speed of 1 the result is 0.
INSTANTIATE_TEST_SUITE_P(
    Skills, SilencedSkill,
    testing::Values(SilenceCase{DiceType::time,
                                {50},
                                [](Arena& arena) { return 2 * (1 - arena.At(2, false)->AttackSpeed()); }},
                    SilenceCase{DiceType::elemental,
                                {2, 1, 1},
                                [](Arena& arena) {
                                    float shown = 0;
                                    // A grade 2 die has two orbs, so each active one adds a half.
                                    // Were only one of them hidden or shown, the sum would be 0.5
                                    // and match neither state.
                                    for (const auto* orb :
                                         arena.View().effectParent->GetAllInTree<ElementalProjectile>())
                                        shown += orb->Owner().IsActive() ? 0.5f : 0;
                                    return shown;
                                }}),
    [](const auto& row) { return std::string(DiceTypeName(row.param.type)); });

// Gives the places of the gains on show. The text must be "+10", the amount that the resource row
// of the drag cases sets up, so that popups with other texts don't count.
std::vector<Vec2> GainsShown() {
    std::vector<Vec2> shown;
    // The pool's list is searched, and popups that are out of use stay in it, hence the check for
    // activity below.
    for (const Ref<InfoPopup>& popup : Arena::View().InfoPopupPoolingObjects->pooledObjects) {
        if (popup->Owner().IsActive() && popup->ShownText() == "+10")
            shown.push_back(popup->Owner().WorldPosition());
    }
    return shown;
}

std::vector<Vec2> BeamsShown() {
    std::vector<Vec2> shown;
    for (const Laser* laser : Arena::View().effectParent->GetAllInTree<Laser>()) {
        // The glow's place is read whether or not the glow itself is lit, since a beam without a
        // glow still starts at the lens.
        if (laser->Owner().IsActive()) shown.push_back(laser->Owner().Find("GlowStart").WorldPosition());
    }
    return shown;
}

// Of the beams that a die has out at once, one shows the glow at the die's lens, and when it ends another
// takes it over.
TEST_F(Arena, TheBeamsOutOfADieShowOneGlowAtItsLens) {
    Open(DiceType::laser, {50, 2, 1, 4});
    Stand(6);
    Put(DiceType::laser, 3, 0);
    Put(DiceType::laser, 2, 4);
    int mostBeams = 0;
    // Forty steps of 0.1 seconds look at the dice over 4 seconds, so moments at which one beam
    // ends while others go on are among those checked.
    for (int step = 0; step < 40; ++step) {
        Seconds(0.1);
        // Beams are grouped by the exact position of their glow, which is the same for all beams
        // of one die, and the counts start at zero for a new position. The two dice stand in
        // different slots and so get an entry each.
        std::map<std::pair<float, float>, std::pair<int, int>> lenses;
        for (const Laser* laser : View().effectParent->GetAllInTree<Laser>()) {
            if (!laser->Owner().IsActive()) continue;
            const Object& glow = laser->Owner().Find("GlowStart");
            auto& [beams, glows] = lenses[{glow.WorldPosition().x, glow.WorldPosition().y}];
            ++beams;
            glows += glow.IsActive();
        }
        for (const auto& [lens, shown] : lenses) {
            EXPECT_EQ(shown.second, 1) << "with " << shown.first << " beams, " << step + 1 << " steps in";
            mostBeams = std::max(mostBeams, shown.first);
        }
    }
    // With one beam at a time, one glow per lens would be no feat. This makes sure that at some
    // step three beams or more left the same lens together.
    EXPECT_GE(mostBeams, 3);
}

struct DragCase {
    DiceType type;
    Arena::Effects effects;
    // Finds the places of what the die shows, and must return just one of them for the case to
    // pass.
    std::vector<Vec2> (*shown)();
    // From the die's middle; no height for a text, which rises as it shows.
    float offsetX = 0;
    std::optional<float> offsetY;
};

class DraggedDie : public Arena, public testing::WithParamInterface<DragCase> {};

// What a die shows of itself starts where the finger holds it, not at its slot.
TEST_P(DraggedDie, ShowsWhatItMakesOverItself) {
    const auto& [type, effects, shown, offsetX, offsetY] = GetParam();
    Open(type, effects);
    Stand(6);
    const Dice& dice = Put(type, 1, 0);
    Press(SlotPosition(0));
    // The finger isn't lifted, so the die keeps hanging under it, away from its slot, while it
    // goes on working for the next 1.1 seconds.
    window.Move(SlotPosition(7));
    Seconds(1.1);
    const Vec2 held = dice.Owner().WorldPosition();
    // If the die had not really left slot 0, a text or beam that starts at the slot would pass as
    // well.
    ASSERT_GT(Distance(held, View().Field(true)[0]->Owner().WorldPosition()), 0.5f);

    const std::vector<Vec2> where = shown();
    // Stops the test here unless there is exactly one, because the lines below read the first
    // element.
    ASSERT_EQ(where.size(), 1u);
    EXPECT_NEAR(where[0].x, held.x + offsetX, 0.01f);
    if (offsetY) {
        EXPECT_NEAR(where[0].y, held.y + *offsetY, 0.01f);
    }
}

// The resource row leaves out both offsets, so its text has to be level with the die's middle in x
// and its height isn't compared. The laser row expects the beam 0.035 to the side of the middle
// and 0.075 above it.
INSTANTIATE_TEST_SUITE_P(Skills, DraggedDie,
                         testing::Values(DragCase{DiceType::resource, {10, 1}, GainsShown},
                                         // A beam at every shot, that outlasts the wait.
                                         DragCase{
                                             DiceType::laser, {50, 2, 1, 4}, BeamsShown, 0.035f, 0.075f}),
                         [](const auto& row) { return std::string(DiceTypeName(row.param.type)); });

TEST_F(Arena, AMineSetOffJustBeforeItsTimeIsUpHitsOnce) {
    Open(kPlain, {});
    const Mob& mob = Stand(6);
    room->InstantiateRoomObject("skill_Mine", {70.0f, 0.7f, false, 0.0f, true, 6.0f, false, 0.2f});
    Seconds(1);
    // The mine's data begin with the damage of 70, and the mob stands at the mine's distance of 6.
    // A second entry would mean that the mine went off once for the mob and again as its time ran
    // out.
    EXPECT_THAT(Taken(mob), ElementsAre(70));
    EXPECT_THAT(Zones("Mine"), IsEmpty());
}

TEST_F(Arena, InCoopLavaBurnsBothLanesAndACloudItsOwnUntilADispell) {
    match->mode = GameMode::PvE;
    Open(kPlain, {});
    const Mob& own = Stand(7);
    const Mob& partners = Stand(7, 1, false);
    room->InstantiateRoomObject("skill_Lava", {3.0f, 9.0f, 9.0f, 0.6f, true, 7.0f, false});
    room->InstantiateRoomObject("skill_InfectCloud", {5.0f, 9.0f, 9.0f, 0.6f, false, 7.0f, false});
    // No time is played between creating the zones and reading the hits, so each zone strikes once
    // as it appears: the lava with 3 in both lanes, the cloud with 5 in the partner's only.
    EXPECT_THAT(Taken(own), ElementsAre(3));
    EXPECT_THAT(Taken(partners), ElementsAre(3, 5));

    EventController::Invoke<EventMessage::RemoveSkillProps>(true);
    EXPECT_THAT(Zones("Lava"), IsEmpty());
    // The dispel takes the lava but leaves the cloud, which was created with the same durations,
    // so the cloud can't merely have run out.
    EXPECT_EQ(Zones("InfectCloud").size(), 1u);
}

TEST_F(Arena, TheMobThatHasComeFurthestIsDrawnOverAndOfTwoAsFarTheOlderOne) {
    Open(kPlain, {});
    const Mob& older = Stand(6);
    const Mob& furthest = Stand(9);
    const Mob& nearest = Stand(3);
    const Mob& younger = Stand(6);
    // One frame is enough for the pool to put its children in order.
    Seconds(0);
    std::vector<const Mob*> drawn;
    for (const Ref<Object>& child : View().MobPool(true).Owner().Children()) {
        // Children come in drawing order, the last one on top. Mobs waiting in the pool are
        // children too and are left out.
        if (child->IsActive()) drawn.push_back(child->Get<Mob>());
    }
    // The distances are 3, 6, 6 and 9. The mobs were not placed in this order, so it can't come
    // from the order of creation.
    EXPECT_THAT(drawn, ElementsAre(&nearest, &younger, &older, &furthest));
}

TEST_F(Arena, AMobThatGetsThroughLeavesItsCloudAtTheEndOfTheLane) {
    Open(kPlain, {});
    Mob& mob = Stand(11.6f);
    mob.InfectEffect(5, 1, 9, 0.6f, false);
    // The mob leaves without having taken a deadly hit, which is what getting through looks like.
    // Its object remains, so the position can still be read below.
    mob.Despawn();
    EXPECT_LT(Distance(AwaitZone("InfectCloud").WorldPosition(), mob.WorldPosition()), 0.5f);
}

TEST_F(Arena, AChainSparesAMobThatHasTakenThePlaceOfItsNextVictim) {
    Open(DiceType::electric, {0, 0, 70, 30});
    const Mob& target = Stand(8);
    Mob& second = Stand(7);
    const Mob& third = Stand(6);
    Put(DiceType::electric, 1, 2);
    while (Taken(target).empty()) Seconds(0);
    // The first hit has just landed and the jump to the second mob is still to come, so the chain
    // already has this mob in its plan under the old ID.
    second.ID += 100;
    Seconds(0.5);
    EXPECT_THAT(Taken(second), IsEmpty());
    // The third mob takes 30 percent of the shot's 10, its own share. Skipping the second mob
    // neither ends the chain nor moves its 70 percent on to the next.
    EXPECT_THAT(Taken(third), ElementsAre(3));
}

// The projectile of that type that is out, if any.
DiceBullet* OutOfThePool(DiceType type) {
    for (const Ref<Object>& child : Arena::View().bulletPoolingObjects->Owner().Children()) {
        // Not every child need carry this component, so the pointer is tested before its type is
        // read. With several projectiles out, the first in the pool's order is returned.
        auto* bullet = child->Get<DiceBullet>();
        if (bullet && bullet->bulletType == type && child->IsActive()) return bullet;
    }
    return nullptr;
}

TEST_F(Arena, AChainProjectileStaysWithTheMobItHasHitButStrikesItOnce) {
    Open(DiceType::electric, {0, 0, 60, 30});
    Mob& target = Stand(8);
    Stand(7);
    Stand(6);
    Put(DiceType::electric, 1, 2);
    while (Taken(target).empty()) Seconds(0);
    // The result is used without a check: right after the hit the projectile is still out, because
    // the chain isn't over yet.
    const Object& bullet = OutOfThePool(DiceType::electric)->Owner();
    // Sets the mob down at another distance at once, and then gives the projectile 0.05 seconds to
    // react.
    const auto moveTo = [&](float distance) {
        target.splineWalker.currentDistance = distance;
        target.splineWalker.ExecutePositioning();
        Seconds(0.05);
    };

    moveTo(9);
    EXPECT_LT(Distance(bullet.WorldPosition(), target.WorldPosition()), 0.5f);
    // Back from the pool as another, the mob is left to itself.
    target.ID += 100;
    const Vec2 left = bullet.WorldPosition();
    moveTo(10);
    EXPECT_LT(Distance(bullet.WorldPosition(), left), 0.01f);
    // Lying still counts only while the projectile is out; one already back in the pool would not
    // move either.
    EXPECT_TRUE(bullet.IsActive());
    EXPECT_THAT(Taken(target), ElementsAre(10));
}

// Landed, it waits for its zone on the spot, wherever the die's mob goes meanwhile.
TEST_F(Arena, AThrownShellStaysWhereItLands) {
    Open(DiceType::lava, {7, 0.75f, 0.3f, 0.6f});
    Mob& target = Stand(8);
    Dice& dice = Put(DiceType::lava, 1, 2);
    const DiceBullet* shell = nullptr;
    while (!shell) {
        // As another of its towers would have it.
        dice.target = Ref(target);
        // The target and its ID are set together on every frame, so the die has a valid target
        // whenever it throws.
        dice.targetID = target.ID;
        Seconds(0);
        shell = OutOfThePool(DiceType::lava);
    }
    // Thrown at where the mob stood, it has the mob to follow should it go after it.
    target.splineWalker.currentDistance = 11;
    // The mob jumps from 8 to 11 while the shell is in the air, so a shell that went after it
    // would end up far from where it was aimed.
    target.splineWalker.ExecutePositioning();
    Vec2 last;
    // The position is noted before each frame is played, so what remains is the place from the
    // last frame on which the shell was out.
    for (; shell->Owner().IsActive(); Seconds(0)) last = shell->Owner().WorldPosition();
    EXPECT_GT(Distance(last, target.WorldPosition()), 1);
}

struct ChainCase {
    DiceType type;
    int grade;
    int mobs;
    double returnedAt;  // Seconds after the hit.
};

class ChainReturn : public Arena, public testing::WithParamInterface<ChainCase> {};

// The bolts of one chain share their time, so two drawn together end sooner.
TEST_P(ChainReturn, ComesAPauseAfterTheLastJumpOnceTheLightningIsOver) {
    const ChainCase& chain = GetParam();
    Open(chain.type, {7, 0, 60, 30});
    const Mob& target = Stand(8);
    // The mobs stand one apart behind the target, for instance at 8, 7 and 6 for a chain of three.
    for (int place = 1; place < chain.mobs; ++place) Stand(8 - static_cast<float>(place));
    Dice& dice = Put(chain.type, chain.grade, 2);
    while (Taken(target).empty()) Seconds(0);
    const Object& bullet = OutOfThePool(chain.type)->Owner();
    // The die's other pips would take the projectile up again.
    dice.SilenceEffect(9);

    // The return is pinned down to 0.04 seconds either way: for 0.3, the projectile must be out at
    // 0.26 and gone at 0.34.
    Seconds(chain.returnedAt - 0.04);
    EXPECT_TRUE(bullet.IsActive());
    Seconds(0.08);
    EXPECT_FALSE(bullet.IsActive());
}

// Without a jump only the pause of 0.1 remains. One jump makes it 0.4, and a third mob brings it
// down to 0.3 because the two bolts share their time.
INSTANTIATE_TEST_SUITE_P(Chains, ChainReturn,
                         testing::Values(ChainCase{DiceType::electric, 1, 1, 0.1},
                                         ChainCase{DiceType::electric, 1, 2, 0.4},
                                         ChainCase{DiceType::electric, 1, 3, 0.3},
                                         ChainCase{DiceType::shock, 2, 5, 0.275}));

TEST_F(Arena, AWarheadOfAGradeThatNoMergeGivesDoesNotFly) {
    Open(DiceType::nuclear, {5, 0, 1});
    const Mob& boss = Stand(6, kBoss);
    Put(DiceType::nuclear, 1, 2);
    // The valid grade comes last, so the two refused ones must not keep a later warhead from
    // flying.
    for (const int grade : {-1, 99, 2})
        EventController::Invoke<EventMessage::SendNuclear>(NuclearBulletModel{2, grade, true, 6});
    Seconds(0.5);
    // One entry of 100 is the work of the grade 2 warhead alone; if either of the others flew,
    // there would be more.
    EXPECT_THAT(Taken(boss), ElementsAre(100));
}

TEST_F(Arena, AWarheadGoesBackToItsPoolOnceItsExplosionHasFaded) {
    Open(DiceType::nuclear, {5, 0, 1});
    Put(DiceType::nuclear, 1, 2);
    const auto warheads = [] {
        int count = 0;
        for (const Ref<Object>& bullet : View().bulletPoolingObjects->Owner().Children()) {
            // The warhead's own flag is read here. No mob stands on the field, so the die has
            // nothing to shoot at and doesn't add to the count.
            if (bullet->IsActiveSelf() && bullet->Get<NuclearBullet>()) ++count;
        }
        return count;
    };
    const auto exploding = [] {
        // There may be no such object before the explosion, so a null result counts as not
        // exploding.
        const Object* fallout = Find("Fallout");
        return fallout && fallout->IsActive();
    };
    EventController::Invoke<EventMessage::SendNuclear>(NuclearBulletModel{2, 2, true, 6});
    while (!exploding()) Seconds(0);
    EXPECT_EQ(warheads(), 1);
    Seconds(0.8);
    EXPECT_TRUE(exploding());
    // The warhead has to stay out for as long as its explosion shows, and both end between 0.8 and
    // 1 second after it began.
    EXPECT_EQ(warheads(), 1);
    Seconds(0.2);
    EXPECT_FALSE(exploding());
    EXPECT_EQ(warheads(), 0);
}

// A shell keeps its looks in the pool, but not into an ordinary shot.
TEST_F(Arena, AWarheadBackInThePoolFliesAsAShotWhenFiredAsOne) {
    Open(DiceType::nuclear, {5, 0, 1});
    // This mob gives the die something to shoot at, which is what brings the projectile out of the
    // pool again later.
    Stand(8);
    Put(DiceType::nuclear, 1, 2);
    const auto looksThrown = [](const Object& bullet) {
        return std::get<bool>(bullet.GetView()->Get("thrown"));
    };
    EventController::Invoke<EventMessage::SendNuclear>(NuclearBulletModel{2, 2, true, 6});
    const Object* warhead = nullptr;
    while (!warhead) {
        Seconds(0);
        for (const Ref<Object>& bullet : View().bulletPoolingObjects->Owner().Children()) {
            // A pointer is kept, not a copy, so the same object can be followed back into the pool
            // and out again.
            if (bullet->IsActive() && looksThrown(*bullet)) warhead = bullet.Get();
        }
    }
    while (warhead->IsActive()) Seconds(0);
    while (!warhead->IsActive()) Seconds(0);
    EXPECT_FALSE(looksThrown(*warhead));
}

TEST_F(Arena, AZoneWithBrokenDataStaysInactive) {
    Open(kPlain, {});
    for (const std::string name : {"Lava", "Mine", "Sandswamp", "Barrier", "InfectCloud"}) {
        room->InstantiateRoomObject("skill_" + name, {1.0f, 1.0f});
        // The first data are too short, and these are long enough but of the wrong type. Each must
        // be refused without an exception reaching the caller.
        room->InstantiateRoomObject("skill_" + name, relay::Array(8, "text"));
        EXPECT_THAT(Zones(name), IsEmpty()) << name;
    }
    // Five kinds of zone with two sets of bad data each make ten messages, so no refusal is silent
    // and none is reported twice.
    EXPECT_EQ(log.Count("Unreadable creation data"), 10);
}

}  // namespace
}  // namespace pipfort
