// The waves of a match and what happens to their mobs. The master client decides; the other one mirrors it.
#pragma once

#include <string>

#include "app/container/disposable.h"
#include "battle/mob_summon_type.h"

namespace pipfort {

class BossSkill;
class Dice;
class Mob;

class IMobService : public IDisposable {
public:
    virtual void GetMobTarget(Dice& dice) = 0;
    virtual void OnDamage(float damage, bool criticalHit, Mob& mob) = 0;
    virtual void OnHeal(float value, Mob& mob) = 0;
    virtual void GetSyncMobs(const std::string& json) = 0;

    virtual void MobInit(bool isPlayer, bool isLaid, int id, int waveCount, Mob& mobInstance) = 0;
    virtual void CustomMobInit(bool isPlayer, int id, int waveCount, Mob& mobInstance,
                               MobSummonType summonType, float hpMultiplayer, float startPoint,
                               float absHp) = 0;
    virtual void SpawnMob(bool isPlayer, float specialMod, MobSummonType summonType, int type,
                          float startPoint, float absHp) = 0;

    // What the master client has announced.
    virtual void NetworkGetTarget(int diceSlot, int targetID, bool isPlayer) = 0;
    virtual void GetOnMobDie(int spReward) = 0;

    virtual void BossSkillInit(const std::string& skillId, BossSkill& skillInstance) = 0;
    virtual bool IsBossWave() const = 0;
};

}  // namespace pipfort
