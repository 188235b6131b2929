// The battle scene with the real mob service. No waves come unless a test adds a row for them.
#pragma once

#include "battle/game_controller.h"
#include "mobs/mob_pooling_objects.h"
#include "tests/support/battle_fixture.h"

namespace pipfort {

class MobFixture : public BattleFixture {
protected:
    // Every mob has 100 hit points and 25 more each wave, pays 10 SP and 5 more each ten waves, and walks
    // half a unit a second.
    MobFixture() : BattleFixture(MobSource::Service) {
        for (int type = 1; type <= kLastBossType; ++type) {
            const int isBoss = type >= kFirstBossType;
            Tables().Enemies.AddTableItem(MakeRecord({{"id", type},
                                                      {"imageID", type - 1},
                                                      {"gameMode", "pvp pve"},
                                                      {"hpBase", 100},
                                                      {"hpGrow", 25},
                                                      {"hpPow", 1},
                                                      {"speed", 0.5},
                                                      {"manaReward", 10},
                                                      {"manaRewardGrow", 5},
                                                      {"isBoss", isBoss},
                                                      {"isLaid", 1 - isBoss}}));
        }
    }

    ParloTables& Tables() { return *fixedTables->tables; }

    void Begin(const Deck& deck = {DiceType::light, DiceType::light, DiceType::light, DiceType::light,
                                   DiceType::light}) {
        Start(deck);
        EventController::Invoke<EventMessage::OnOtherPlayerReady>();
        EventController::Invoke<EventMessage::StartGame>();
    }

    // Through the room, as a wave's mob comes, and then moved to `distance`.
    Mob& Spawn(int type = 1, float distance = 1, bool isPlayer = true, int wave = 1) {
        const int side = GameController::IsPvE() ? 2 : !isPlayer;
        const relay::Array data{isPlayer, false, _lastId += 10, wave};
        Mob& mob = *room->InstantiateRoomObject(fmt::format("mob_{}_{}", side, type), data)->Get<Mob>();
        mob.splineWalker.currentDistance = distance;
        Seconds(0);
        return mob;
    }

    static std::vector<Ref<Mob>> Mobs(bool isPlayer = true) {
        auto mobs = View().MobPool(isPlayer).ActiveMobs();
        std::erase_if(mobs, [&](const Ref<Mob>& mob) { return mob->isPlayer != isPlayer; });
        std::ranges::sort(mobs, {}, [](const Ref<Mob>& mob) { return mob->ID; });
        return mobs;
    }
    static void Kill(Mob& mob) { GameController::OnDamage(-1, false, mob); }
    int SP() { return State().UserData().userSP; }

private:
    int _lastId = 0;
};

}  // namespace pipfort
