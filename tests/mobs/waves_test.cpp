/*
 * Plays whole waves on a small table and checks when mobs come, when a wave ends and what a new
 * master takes over. The table is filled before the battle begins, and the tests then read the
 * mobs, the wave count and the room's properties at chosen moments. The waits are tuned to a
 * one-second spawn gap and a five-second pause, so a change to those numbers shifts nearly every
 * expectation. Boss waves share a helper that stops at the first bosses.
 */
#include "app/prefs.h"
#include "mobs/waves/wave_plan.h"
#include "tests/support/mob_fixture.h"

namespace pipfort {
namespace {

struct Waves : MobFixture {
    // Two walkers and a brute, a second apart; from wave 2 on, one runner.
    Waves() {
        const auto row = [](int id, int maxWave, int walkers, int runners, int brutes) {
            return MakeRecord({{"id", id},
                               {"minWave", 1},
                               {"maxWave", maxWave},
                               {"enemy1", walkers},
                               {"enemy2", runners},
                               {"enemy3", brutes},
                               {"timeSpawnMin", 1},
                               {"timeSpawnMax", 1},
                               {"timeDelay", 5}});
        };
        // Both tables get the same rows, so duels and co-op play the same waves. A maxWave of 0
        // leaves the second row for the waves that the first does not cover.
        for (const Record& wave : {row(1, 1, 2, 0, 1), row(2, 0, 0, 1, 0)}) {
            Tables().EnemiesWaves.AddTableItem(wave);
            Tables().EnemiesWavesPVE.AddTableItem(wave);
        }
    }

    // Names this client as the new master although it already is, which runs the takeover without
    // a second client.
    void BecomeMasterAgain() {
        EventController::Invoke<EventMessage::OnMasterClientSwitched>(room->LocalPlayer().userId);
    }
    // Setting the count to 9 makes the next wave the tenth, the first with bosses. A failed ASSERT
    // leaves just this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void ReachTheFirstBosses() {
        Begin();
        State().SetWaveCount(9);
        Spawn();
        Seconds(4.3);
        ASSERT_EQ(Mobs().size() + Mobs(false).size(), 2u);
        ASSERT_EQ(Mobs()[0]->mobType, kFirstBossType);
    }
    relay::Value Property(const std::string& key) { return room->CurrentRoom()->properties.at(key); }
};

TEST(WavePlan, BossesComeInOrderEveryTenthWave) {
    EXPECT_EQ(PickBossType(9), std::nullopt);
    // The type is the wave divided by ten, plus 3, up to wave 60. Later waves may bring any of the
    // types 4 to 9.
    EXPECT_EQ(PickBossType(10), 4);
    EXPECT_EQ(PickBossType(60), 9);
    for (int wave = 70; wave < 400; wave += 10)
        EXPECT_THAT(*PickBossType(wave), testing::AllOf(testing::Ge(4), testing::Le(9)));
    for (const char* text : {"", "[]", R"({"x":1})", R"({"12":1})", R"({"1":-1})", R"({"1":"2"})"}) {
        EXPECT_FALSE(EnemyList::FromJson(text)) << text;
    }
}

TEST_F(Waves, BothPathsGetTheRowAndAnEmptyFieldCutsThePauseShort) {
    Begin();
    Seconds(4.2);
    EXPECT_EQ(Mobs().size(), 3u);
    EXPECT_EQ(Mobs(false).size(), 3u);
    // The room keeps how many of each type are still to be sent. Runners have no entry because the
    // row has none.
    EXPECT_EQ(Property("enemyList"), relay::Value(R"({"1":0,"3":0})"));
    Seconds(1.5);
    EXPECT_EQ(State().WaveCount(), 1);

    for (const bool side : {true, false}) {
        // Despawned and not killed, since a kill in a duel would throw the mob onto the other lane
        // and the field would not be empty.
        for (const Ref<Mob>& mob : Mobs(side)) mob->Despawn();
    }
    Seconds(1.1);
    ASSERT_EQ(Mobs().size(), 1u);
    EXPECT_EQ(Mobs()[0]->mobType, 2);
    EXPECT_EQ(TextOf("PvPClock/Wave"), "Wave 2");
}

TEST_F(Waves, TheSecondCoopLaneFollowsASecondLaterAndAPauseHoldsEverything) {
    match->mode = GameMode::PvE;
    Begin();
    Seconds(1.5);
    EventController::Invoke<EventMessage::Pause>(true);
    const float distance = Mobs().at(0)->Distance();
    Seconds(3);
    EXPECT_TRUE(Mobs(false).empty());
    EXPECT_NEAR(Mobs()[0]->Distance(), distance, 0.02);
    EventController::Invoke<EventMessage::Pause>(false);
    // The second lane's wait goes on from where the pause stopped it, so 0.6 seconds are enough.
    Seconds(0.6);
    EXPECT_EQ(Mobs(false).size(), 1u);
}

TEST_F(Waves, ANewMasterSendsOnlyWhatIsLeftAndKeepsTheClock) {
    Begin();
    Seconds(1.5);
    Preferences::DeleteKey(Prefs::ROUND_TIMER);
    View().timer = 75;
    // The local count is wiped, so the wave can come back only from what the room holds.
    State().SetWaveCount(0);
    BecomeMasterAgain();
    EXPECT_NEAR(View().timer, 75, 1);
    Seconds(4);
    EXPECT_EQ(State().WaveCount(), 1);
    EXPECT_EQ(Mobs().size(), 3u);
    // Three mobs on each of two lanes make six, so none was sent twice.
    EXPECT_EQ(Property("id"), relay::Value(6));
}

// Between two waves a rejoin finds no mobs to show the wave by.
TEST_F(Waves, ARejoinShowsTheRoomsWaveAtOnce) {
    room->SetRoomProperties({{"wave", 7}});
    Start();
    EXPECT_EQ(TextOf("PvPClock/Wave"), "Wave 7");
}

TEST_F(Waves, ABossWaveLastsUntilBothBossesAndTheirSummonsAreGone) {
    ASSERT_NO_FATAL_FAILURE(ReachTheFirstBosses());
    GameController::SpawnMob(true, 1, MobSummonType::COBRA, 1, 1, 50);
    Kill(*Mobs(false)[0]);
    Kill(*Mobs()[0]);
    // Longer than the five-second pause, so it is the remaining summon that holds the wave.
    Seconds(7);
    EXPECT_EQ(State().WaveCount(), 10);
    // The bosses are dead, so the first mob left is the summon.
    Kill(*Mobs().at(0));
    Seconds(1.2);
    EXPECT_EQ(State().WaveCount(), 11);
}

TEST_F(Waves, ANewMasterCountsTheBossesItself) {
    ASSERT_NO_FATAL_FAILURE(ReachTheFirstBosses());
    Kill(*Mobs(false)[0]);
    // The flags say the opposite of the field, where the player's boss is the one alive. A master
    // that believed them would count wrongly.
    room->SetRoomProperties({{"isPlayerBossKilled", true}, {"isOpponentBossKilled", false}});
    BecomeMasterAgain();
    Seconds(10);
    EXPECT_EQ(State().WaveCount(), 10);
    Kill(*Mobs().at(0));
    Seconds(1.2);
    EXPECT_EQ(State().WaveCount(), 11);
}

// A type from the other client that is no boss would index the boss pictures.
TEST_F(Waves, TheBossPopupOfAMobThatIsNoBossIsLoggedAndIgnored) {
    Begin();
    for (const int notABoss : {kFirstBossType - 1, kLastBossType + 1})
        Receive(38, relay::Array{10, notABoss});
    EXPECT_EQ(log.Count("is no boss"), 2);
    EXPECT_EQ(Find("PopupBoss"), nullptr);
    // A real boss does open the popup, which shows that the message is handled and that the
    // earlier absence means something.
    Receive(38, relay::Array{10, kLastBossType});
    EXPECT_EQ(log.Count("is no boss"), 2);
    EXPECT_NE(Find("PopupBoss"), nullptr);
}

}  // namespace
}  // namespace pipfort
