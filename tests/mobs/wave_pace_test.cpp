#include <fmt/format.h>

#include "mobs/waves/wave_plan.h"
#include "server/match/match_pace.h"
#include "tests/support/mob_fixture.h"

namespace pipfort {
namespace {

struct QuickRow {
    int id;
    int minWave;
    int maxWave;  // 0 for the waves that no other row covers.
    int walkers;
    float spawnSeconds;
};
// One row for each wave, and each spawn gap without chance, so that every wave goes at its quickest.
constexpr QuickRow kRows[] = {{1, 1, 9, 3, 0.8f}, {2, 0, 0, 4, 0.5f}};
constexpr float kPauseSeconds = 2;
constexpr float kMobSpeed = 3;

// The server's pace for the very tables that the client plays, and the master's reports as they come.
class WavePace : public MobFixture {
protected:
    enum class Kills {
        None,
        // In a duel each comes back on the other lane, beside that lane's own mobs.
        OwnLane,
        All,
    };
    struct Played {
        int waves = 0;
        int leaks = 0;
        std::vector<std::string> refused;
    };

    WavePace() {
        for (const QuickRow& row : kRows) {
            const Record record = MakeRecord({{"id", row.id},
                                              {"minWave", row.minWave},
                                              {"maxWave", row.maxWave},
                                              {"enemy1", row.walkers},
                                              {"timeSpawnMin", row.spawnSeconds},
                                              {"timeSpawnMax", row.spawnSeconds},
                                              {"timeDelay", kPauseSeconds}});
            Tables().EnemiesWaves.AddTableItem(record);
            Tables().EnemiesWavesPVE.AddTableItem(record);
            _pace.waves.push_back({.minWave = row.minWave,
                                   .maxWave = row.maxWave,
                                   .mobs = row.walkers,
                                   .timeSpawnMin = row.spawnSeconds,
                                   .timeDelay = kPauseSeconds});
        }
        for (const auto& item : Tables().Enemies.Items()) {
            const Record faster = ExpandoObject::FromJSONString(item->raw->ToJSONString());
            faster->Set("speed", kMobSpeed);
            Tables().Enemies.AddTableItem(faster);
        }
        _pace.fastestMob = _pace.fastestBoss = kMobSpeed;
    }

    // From the battle's start, which the server has seen no later than this client. The master hands the
    // battle over, and takes it back, each time it has sent a mob: in co-op the first of a pair, which is
    // when the hand-over could save the most.
    Played Play(GameMode mode, Kills kills, double seconds) {
        match->mode = mode;
        const bool isCoop = mode == GameMode::PvE;
        server::MatchPace pace(_pace, isCoop);
        Played played;
        double now = 0;
        int leaks[2] = {};
        match->onLeak = [&](bool isPlayer, bool isBoss) {
            int& earlier = leaks[isCoop || isPlayer ? 0 : 1];
            if (!pace.CanLeak(now, isBoss, earlier++))
                played.refused.push_back(fmt::format("leak {} at {:.2f} s", played.leaks + 1, now));
            ++played.leaks;
        };

        Begin();
        int handedOverAfter = 0;
        for (; now < seconds; now += SteppedEngine::kFrame) {
            Seconds(0);
            if (State().WaveCount() > played.waves) {
                played.waves = State().WaveCount();
                // Only the co-op master reports its waves.
                if (isCoop && !pace.TryStartWave(now))
                    played.refused.push_back(fmt::format("wave {} at {:.2f} s", played.waves, now));
            }
            for (const bool side : {true, false}) {
                if (kills == Kills::All || (kills == Kills::OwnLane && side)) {
                    for (const Ref<Mob>& mob : Mobs(side)) Kill(*mob);
                }
            }
            const relay::Properties& properties = room->CurrentRoom()->properties;
            const int sent = relay::Find<int>(properties, "id").value_or(0);
            const auto halfPair = relay::Find<relay::Array>(properties, "halfPair");
            if (sent != handedOverAfter && (!isCoop || (halfPair && !halfPair->empty()))) {
                handedOverAfter = sent;
                EventController::Invoke<EventMessage::OnMasterClientSwitched>(room->LocalPlayer().userId);
            }
        }
        return played;
    }

private:
    server::BattlePace _pace;
};

TEST_F(WavePace, CoopWavesAtTheirQuickestAreNeverTooSoonThroughHandOvers) {
    const Played played = Play(GameMode::PvE, Kills::All, 150);
    EXPECT_THAT(played.refused, testing::IsEmpty());
    EXPECT_GT(played.waves, 20) << "past two boss waves";
}

TEST_F(WavePace, CoopLeaksAtTheirQuickestAreNeverTooSoonThroughHandOvers) {
    const Played played = Play(GameMode::PvE, Kills::None, 30);
    EXPECT_THAT(played.refused, testing::IsEmpty());
    EXPECT_GT(played.leaks, 10);
}

TEST_F(WavePace, DuelLeaksAtTheirQuickestAreNeverTooSoonThroughHandOvers) {
    const Played played = Play(GameMode::PvP, Kills::OwnLane, 30);
    EXPECT_THAT(played.refused, testing::IsEmpty());
    EXPECT_GT(played.leaks, 10);
}

}  // namespace
}  // namespace pipfort
