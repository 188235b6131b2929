/*
 * Checks the record by which the master's mobs reach the room and the other client. A record is
 * written and read back, restored from the room after a rejoin, and fed by hand to a client that
 * has left the room and so only follows. The hand-written records address the first mob spawned as
 * ID 10.
 */
#include "combat/bosses/boss_skill.h"
#include "mobs/sync/mob_sync.h"
#include "tests/support/mob_fixture.h"

namespace pipfort {
namespace {

using Sync = MobFixture;

TEST(SyncRecord, IsWrittenAsItIsRead) {
    // The comparison is by text, so field order, nulls and number forms such as 0.0 and 1e+20 are
    // part of the format.
    const std::string text =
        R"({"i":[1,2],"p":[0.1,11.125],"s":[0.0,0.5],"hp":[1234.0,1e+20],"isP":true,)"
        R"("bossSkills":[null,[{"delay":-0.5,"cd":3.0,"casted":true,"bossId":2}]],"mobSyncEffects":null})";
    auto record = MobSyncModel::FromJson(text);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->ToJson(), text);
    record->mobSyncEffects = {{{}, {}, {.poisonDamage = 2.5f}, {.poisonDamage = 2.5f}, {}}};
    EXPECT_EQ(MobSyncModel::FromJson(record->ToJson()).value().mobSyncEffects, record->mobSyncEffects);
}

TEST_F(Sync, TheRoomsCopyRestoresMobsAfterARejoin) {
    Begin();
    Mob &mine = Spawn(1, 3), &theirs = Spawn(1, 6, false);
    mine.SetHP(1234.5f);
    theirs.DecelerationEffect(DiceType::ice, 10, 50);
    theirs.DecelerationEffect(DiceType::ice, 10, 50);
    theirs.CrackEffect(0.25f);
    // Time for the state to reach the room. None passes between the damage below and the restore,
    // so the room still holds the good values.
    Seconds(0.3);
    for (Mob* mob : {&mine, &theirs}) {
        mob->DispellEffect();
        mob->SetHP(1);
        mob->splineWalker.currentDistance = 0;
    }
    RestoreMobsFromRoom();
    // Health travels as a whole number, so the half is lost.
    EXPECT_EQ(mine.HP(), 1234);
    EXPECT_NEAR(mine.Distance(), 3.1, 0.1);
    EXPECT_FLOAT_EQ(theirs.Effects().SpeedFactor(), 0.8f);
    EXPECT_EQ(theirs.CrackedModifier(), 0.25f);
}

TEST_F(Sync, TheOtherClientFollowsGoodRecordsAndDropsBadOnes) {
    Tables().BossSkills.AddTableItem(MakeRecord({{"id", 1}, {"stringID", "diceSilence"}, {"delay", 50}}));
    Begin();
    Mob& boss = Spawn(4, 2);
    room->LeaveRoom(false);
    // After leaving the room this client no longer decides damage, and the health stays at 100.
    GameController::OnDamage(30, false, boss);

    const std::vector<std::string> broken{
        "",
        "[]",
        "{}",
        R"({"i":[10]})",
        R"({"i":[10],"p":[1],"s":[1],"hp":[],"isP":true,"bossSkills":[null]})",
        R"({"i":[10],"p":["far"],"s":[1],"hp":[5],"isP":true,"bossSkills":[null]})",
        R"({"i":[10],"p":[1],"s":[1],"hp":[5],"isP":true,"bossSkills":[null],"mobSyncEffects":[]})"};
    for (const std::string& json : broken) GameController::GetSyncMobs(json);
    EXPECT_EQ(log.Count("Unreadable mob state"), std::ssize(broken));
    EXPECT_EQ(boss.HP(), 100);

    // ID 99 is unknown and is skipped without spoiling the entry for 10. The boss has one skill,
    // so the second delay has nowhere to go. Speed 0 keeps it at 6 for the 10 seconds that follow.
    GameController::GetSyncMobs(R"({"i":[99,10],"p":[1,6],"s":[1,0],"hp":[1,40],"isP":true,)"
                                R"("bossSkills":[null,[{"delay":7},{"delay":8}]]})");
    Seconds(10);
    EXPECT_EQ(boss.HP(), 40);
    EXPECT_NEAR(boss.Distance(), 6, 0.1);
    EXPECT_EQ(boss.bossSkills[0]->CurrentDelay(), 7);
}

TEST_F(Sync, AMobWaitsAtTheEndOfItsPathForAsLongAsTheMasterListsIt) {
    Begin();
    const Mob& mob = Spawn(1, 11.5f);
    room->LeaveRoom(false);
    for (int i = 0; i < 10; ++i) {
        // At speed 2 the mob covers 0.4 between records and reaches the end of a lane about 12
        // long, yet it must stay until the records stop.
        GameController::GetSyncMobs(
            R"({"i":[10],"p":[11.7],"s":[2],"hp":[5],"isP":true,"bossSkills":[null]})");
        Seconds(0.2);
    }
    EXPECT_TRUE(mob.IsActive());
    EXPECT_EQ(mob.Progress(), 100);
    Seconds(1);
    EXPECT_FALSE(mob.IsActive());
}

}  // namespace
}  // namespace pipfort
