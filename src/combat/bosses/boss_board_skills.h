// The skills that a boss uses on the dice of its side; on the shared road of a co-op match, on both sides.
#pragma once

#include <vector>

#include "combat/bosses/boss_skill.h"

namespace pipfort {

class Dice;

class BossBoardSkill : public BossSkill {
public:
    using BossSkill::BossSkill;

protected:
    // `dice` are those of one board, in the order of their slots.
    virtual void CastOn(const std::vector<Ref<Dice>>& dice, bool isPlayer) = 0;

private:
    void Cast() final;
};

// Two dice stop working while the boss lives.
class BossSilenceSkill final : public BossBoardSkill {
public:
    BossSilenceSkill(Object& owner, Mob& mob) : BossBoardSkill(owner, mob, "diceSilence") {}

private:
    void CastOn(const std::vector<Ref<Dice>>& dice, bool isPlayer) override;
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override { _whileCreated.Clear(); }
    void OnMasterClientSwitched(const std::string& /*userId*/) { Release(); }
    void Release();

    Subscriptions _whileCreated;
    // The boss that has left the field, until this client has released its dice; else 0.
    int _goneBossId = 0;
};

// Two dice heal what they hit, for good.
class BossHypnosisSkill final : public BossBoardSkill {
public:
    BossHypnosisSkill(Object& owner, Mob& mob) : BossBoardSkill(owner, mob, "diceHypnosis") {}

private:
    void CastOn(const std::vector<Ref<Dice>>& dice, bool isPlayer) override;
};

// One die is destroyed, param1 seconds later.
class BossMeteorSkill final : public BossBoardSkill {
public:
    BossMeteorSkill(Object& owner, Mob& mob) : BossBoardSkill(owner, mob, "diceMeteor") {}

private:
    void CastOn(const std::vector<Ref<Dice>>& dice, bool isPlayer) override;
};

// The first half of the dice lose a grade.
class BossDegradeSkill final : public BossBoardSkill {
public:
    BossDegradeSkill(Object& owner, Mob& mob) : BossBoardSkill(owner, mob, "diceDegrade") {}

private:
    void CastOn(const std::vector<Ref<Dice>>& dice, bool isPlayer) override;
};

// Every die becomes a random one of its deck.
class BossMutationSkill final : public BossBoardSkill {
public:
    BossMutationSkill(Object& owner, Mob& mob) : BossBoardSkill(owner, mob, "diceMutation") {}

private:
    void CastOn(const std::vector<Ref<Dice>>& dice, bool isPlayer) override;
};

}  // namespace pipfort
