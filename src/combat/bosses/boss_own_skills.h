// The skills that a boss uses on itself and on its path.
#pragma once

#include "combat/bosses/boss_skill.h"

namespace pipfort {

// Heals by param1 of the hit points it started with.
class BossHealSkill final : public BossSkill {
public:
    BossHealSkill(Object& owner, Mob& mob) : BossSkill(owner, mob, "bossHeal") {}

private:
    void Cast() override;
};

// Sheds its status effects, and clears the ground zones of its side.
class BossDispellSkill final : public BossSkill {
public:
    BossDispellSkill(Object& owner, Mob& mob) : BossSkill(owner, mob, "bossDispell") {}

private:
    void Cast() override;
};

// Runs param1 times as fast for param2 seconds.
class BossRushSkill final : public BossSkill {
public:
    BossRushSkill(Object& owner, Mob& mob) : BossSkill(owner, mob, "bossRush") {}

private:
    AnimationEventActions& AddCastClip() override;
    void StartAnim() override;
    void OnCastSkill() override;
    void RecoverSpeed() override;
    void OnFirstFrame() override { SetClipSpeed(1); }
    void SetClipSpeed(float speed);
};

// Calls up two small mobs with param1 of its hit points each, and a big one with param2.
class BossSummonSkill final : public BossSkill {
public:
    BossSummonSkill(Object& owner, Mob& mob) : BossSkill(owner, mob, "enemiesSummon") {}

private:
    void OnFirstFrame() override;
    void Cast() override;
};

}  // namespace pipfort
