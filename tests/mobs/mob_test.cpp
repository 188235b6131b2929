/*
 * Plays mobs through short stepped battles and checks their health, rewards, pooling, targeting
 * and effects. The tests share a fixture that begins the battle, spawns a mob at a chosen distance
 * and lets time pass with Seconds. The pool hands the same objects out again, so a reference
 * outlives the mob's death and can be compared by address. Expected distances follow from a walk
 * of about 0.5 a second.
 */
#include "engine/ui/progress_bar.h"
#include "mobs/mob_targeting.h"
#include "tests/support/mob_fixture.h"

namespace pipfort {
namespace {

using MobTest = MobFixture;

// Health grows by 25 a wave from 100 before rounding: wave 2 gives 125, so 120, and wave 4 gives
// 175, so 180. The reward is still 10 at wave 10.
TEST_F(MobTest, HitPointsAndRewardsFollowTheWaveAndTheKindOfSummon) {
    Begin();
    // 125 and 175 are rounded to the even ten.
    for (const auto& [wave, hp, reward] :
         {std::tuple(1, 100, 10), {2, 120, 10}, {4, 180, 10}, {10, 320, 10}, {11, 350, 15}}) {
        const Mob& mob = Spawn(1, 1, true, wave);
        EXPECT_EQ(mob.HP(), hp) << wave;
        EXPECT_EQ(mob.spReward, reward) << wave;
    }
    GameController::SpawnMob(false, 0.55f, MobSummonType::PORTAL, 3, 0.7f, 0);
    // 47 becomes 50, so this summon's health is rounded to a ten, while the 55 of the one before
    // it stays as it is.
    GameController::SpawnMob(false, 1, MobSummonType::COBRA, 1, 1.2f, 47);
    EXPECT_FLOAT_EQ(Mobs(false)[0]->HP(), 55);
    EXPECT_EQ(Mobs(false)[1]->HP(), 50);
    EXPECT_FLOAT_EQ(Mobs(false)[1]->Distance(), 1.2f);
    EXPECT_GT(Mobs(false)[0]->ID, Mobs().back()->ID);
}

TEST_F(MobTest, AKillPaysOnceAndThrowsTheMobBackOnce) {
    Begin();
    Mob& mob = Spawn(2, 3, true, 5);
    mob.CrackEffect(0.5f);
    GameController::OnDamage(10, true, mob);
    EXPECT_EQ(mob.HP(), 170);
    const int sp = SP();
    Kill(mob);
    // A hit on a mob that is already dead must neither pay nor throw it again.
    GameController::OnDamage(10, false, mob);
    EXPECT_EQ(SP(), sp + 10);

    ASSERT_EQ(Mobs(false).size(), 1u);
    Mob& thrown = *Mobs(false)[0];
    EXPECT_EQ(std::tuple(thrown.mobType, thrown.isLaid, thrown.HP()), std::tuple(2, true, 200));
    Kill(thrown);
    EXPECT_TRUE(Mobs().empty());
    EXPECT_EQ(SP(), sp + 10);
}

TEST_F(MobTest, ABossThatArrivesTakesTwoLivesOnlyOfAFullBar) {
    Begin();
    Spawn(4, 12.5f);
    EXPECT_EQ(View().hpUser->Value(), 1);
    // The walker takes this bar from 3 to 2, so the boss after it takes one life and leaves 1.
    Spawn(1, 12.5f, false);
    Spawn(4, 12.5f, false);
    EXPECT_EQ(View().hpOpponent->Value(), 1);
    EXPECT_TRUE(Mobs().empty() && Mobs(false).empty());
}

TEST_F(MobTest, ThePoolRestsAMobThatWasInPlayAndNeverResetsOneInItsNextLife) {
    Begin();
    Mob& fresh = Spawn(1, 0.1f);
    fresh.Despawn();
    // Despawned before any time passed, the mob is reused at once. A reset still pending from its
    // first life must not touch the distance and ID checked below.
    ASSERT_EQ(&Spawn(1, 2), &fresh);
    Seconds(2);
    EXPECT_NEAR(fresh.Distance(), 3, 0.1);
    EXPECT_NE(fresh.ID, 0);

    fresh.Despawn();
    EXPECT_NE(&Spawn(), &fresh);
    Seconds(1.1);
    EXPECT_EQ(&Spawn(), &fresh);
    EXPECT_FALSE(View().MobPool(true).GetPooledObject(10));
}

TEST_F(MobTest, MalformedDataLeavesAMobInactive) {
    Begin();
    const std::vector<relay::Array> broken{{},
                                           {true, false, 1},
                                           {1, false, 1, 1},
                                           {true, false, 0, 1},
                                           {true, false, 1, 1, 1},
                                           {true, false, 1, 1, 7, 1.0f, 1.0f, 1.0f}};
    for (const relay::Array& data : broken) room->InstantiateRoomObject("mob_0_1", data);
    EXPECT_TRUE(Mobs().empty());
    EXPECT_EQ(log.Count("Unreadable data for a mob"), std::ssize(broken));
}

TEST_F(MobTest, EachAimPicksItsOwnMob) {
    match->mode = GameMode::PvE;
    Begin();
    const auto choose = [](DiceAttackTargetType aim, DiceType type = DiceType::fire) {
        return MobTargeting().Choose(View().MobPool(true).pooledMobs,
                                     {.diceType = type, .attackTargetType = aim}, true);
    };
    using enum DiceAttackTargetType;
    // On the other lane a mob at 4 is no target yet, but one at 7 is.
    Spawn(1, 4, false);
    Spawn(1, 0.2f);
    EXPECT_EQ(choose(first), nullptr);
    Mob& near = Spawn(1, 2);
    EXPECT_EQ(choose(first), &near);

    Mob &strongest = Spawn(1, 6), &nearlyAsStrong = Spawn(1, 7, false), &leader = Spawn(1, 8);
    near.SetHP(900);
    strongest.SetHP(500);
    // Health that differs by 0.005 counts as level, so the mob further on wins. The 900 of the one
    // at 2 does not count once others are at 6 and beyond.
    nearlyAsStrong.SetHP(499.995f);
    EXPECT_EQ(choose(first), &leader);
    EXPECT_EQ(choose(maxhp), &nearlyAsStrong);
    EXPECT_EQ(choose(none), nullptr);

    leader.VampireEffect(1, 1);
    EXPECT_EQ(choose(first, DiceType::vampire), &nearlyAsStrong);
    for (Mob* mob : {&strongest, &nearlyAsStrong}) {
        mob->VampireEffect(1, 1);
        mob->PoisonEffect(1, 1, false);
    }
    // With the effect on all three mobs in front, the aim falls back to the leader.
    EXPECT_EQ(choose(first, DiceType::vampire), &leader);
    EXPECT_EQ(choose(random, DiceType::poison), &leader);
}

TEST_F(MobTest, FrostStacksToItsCapAndAStunHoldsOnce) {
    Begin();
    Mob& mob = Spawn();
    for (const float factor : {0.9f, 0.8f, 0.75f, 0.75f}) {
        mob.DecelerationEffect(DiceType::ice, 10, 25);
        EXPECT_FLOAT_EQ(mob.Effects().SpeedFactor(), factor);
    }
    // The first stun is over after 1.1 seconds. The second does nothing, so the speed is 0.5
    // slowed by the frost to 0.375.
    for (const float speed : {0.0f, 0.375f}) {
        mob.StunEffect(1);
        Seconds(0.5);
        EXPECT_FLOAT_EQ(mob.splineWalker.speed, speed);
        Seconds(0.6);
    }
}

TEST_F(MobTest, TicksKeepTheirFirstValuesAndADispellLeavesNoneRunning) {
    Begin();
    Mob& mob = Spawn();
    const int sp = SP();
    mob.PoisonEffect(30, 1, false);
    mob.VampireEffect(50, 1);
    mob.DispellEffect();
    mob.PoisonEffect(5, 1, false);
    mob.PoisonEffect(40, 1, false);
    mob.VampireEffect(2.5f, 1);
    Seconds(3.5);
    // Three ticks of 5 take 15, so neither the dispelled 30 nor the later 40 struck. Each vampire
    // tick of 2.5 pays 2.
    EXPECT_EQ(mob.HP(), 85);
    EXPECT_EQ(SP(), sp + 6);
}

TEST_F(MobTest, MarksStrikeWhenTheyHavePlayedAndATeleportWorksOnce) {
    Begin();
    Mob &doomed = Spawn(), &butchered = Spawn(), &teleported = Spawn(1, 8);
    EventController::Invoke<EventMessage::SendDeath>(butchered.ID, false);
    EventController::Invoke<EventMessage::SendDeath>(doomed.ID, true);
    butchered.ButcherEffect(30);
    teleported.TeleportEffect();
    Seconds(0.2);
    EXPECT_EQ(doomed.HP() + butchered.HP(), 200);
    Seconds(0.6);
    EXPECT_FALSE(doomed.IsActive());
    EXPECT_EQ(View().skillParent->ChildCount(), 1);
    EXPECT_EQ(butchered.HP(), 70);
    Seconds(2.5);
    teleported.TeleportEffect();
    Seconds(2);
    // By now 5.3 seconds have passed since the first teleport. A walk of 2 takes 4 of them, and a
    // second teleport would have cut it short.
    EXPECT_NEAR(teleported.Distance(), 0.7 + 2, 0.1);
}

}  // namespace
}  // namespace pipfort
