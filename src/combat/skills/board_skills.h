// The skills that depend on, or change, the other dice of a board. Each sets its modifier and none adds to
// it: a die in reach of two carries the value that was applied last.
#pragma once

#include "combat/skills/dice_skill.h"

namespace pipfort {

// Strengthens whatever stands on the four slots around its die.
class DiceAuraSkill : public StandingSkill {
public:
    // Looks for its neighbours anew.
    void RecalculateAura();

protected:
    using Setter = void (Dice::*)(float);

    DiceAuraSkill(Object& owner, Setter setter) : StandingSkill(owner), _setter(setter) {}

    void Reapply();

private:
    // The bus value of the aura's kind, which asks every aura of the kind to apply itself anew.
    virtual void HearReapply(Subscriptions& subscriptions) = 0;
    virtual void AskToReapply() = 0;

    void OnEnable() override;
    void OnStart() override { AcivateAura(); }
    void OnDisable() override;
    void OnLeftBoard() override { DeactivateAura(); }
    void Resume() override { AcivateAura(); }
    void Suspend() override { DeactivateAura(); }

    void OnDisableSilence();
    void AcivateAura();
    void DeactivateAura();
    void Apply(float value) const;

    const Setter _setter;
    Subscriptions _whileActivated;
    // Slots and not dice, so that a die that comes later is covered too.
    std::vector<Ref<DiceSlot>> _possibleSlots;
    bool _isActivated = false;
};

// An aura whose kind is the bus value `Kind`.
template <EventMessage Kind>
class DiceAuraOfKind : public DiceAuraSkill {
protected:
    using DiceAuraSkill::DiceAuraSkill;

private:
    void HearReapply(Subscriptions& subscriptions) final {
        subscriptions.Add<Kind>(this, &DiceAuraOfKind::Reapply);
    }
    void AskToReapply() final { EventController::Invoke<Kind>(); }
};

struct DiceLightSkill final : DiceAuraOfKind<EventMessage::SpeedAura> {
    explicit DiceLightSkill(Object& owner);
};

struct DiceCriticalSkill final : DiceAuraOfKind<EventMessage::CriticalChanceAura> {
    explicit DiceCriticalSkill(Object& owner);
};

struct DiceKillerSkill final : DiceAuraOfKind<EventMessage::KillChanceAura> {
    explicit DiceKillerSkill(Object& owner);
};

// Speeds its die up by the number of mechanic dice that mesh with it. They are counted when one arrives and
// after a swap, but not when one leaves.
class DiceMechanicSkillNew final : public DiceSkill {
public:
    using DiceSkill::DiceSkill;

private:
    void OnEnable() override;
    void OnStart() override;
    void Recalculate();
};

// Makes its die blaze while the board holds exactly one solar die, or exactly four.
class DiceSolarSkill final : public DiceSkill {
public:
    using DiceSkill::DiceSkill;

private:
    void OnStart() override;
    void OnLeftBoard() override;
    void OnSolarSkill() { StartRoutine(CanBeActive()); }
    Routine CanBeActive();
};

// Changes the pace of the dice of its own grade on the other board.
class DiceTimeSkill final : public StandingSkill {
public:
    using StandingSkill::StandingSkill;

private:
    void OnStart() override;
    void OnLeftBoard() override { Suspend(); }
    void Resume() override { TimeEffect(); }
    void Suspend() override;
    void TimeEffect();
    void Apply(bool activate) const;
};

}  // namespace pipfort
