/*
 * Runs the skills through which dice affect one another, driven by bus events. An aura remembers
 * the slots around it and calls its setter on the dice there; when it ends, it zeroes them and
 * asks the others of its kind to apply themselves again. Mechanic and solar dice count their kind
 * afresh on each event, while a time die acts on the other board.
 */
#include "combat/skills/board_skills.h"

#include "battle/dice/dice.h"
#include "battle/game_scene_manager.h"
#include "combat/hits.h"
#include "engine/base/log.h"

namespace pipfort {
namespace {

constexpr int kLoneSun = 1;
constexpr int kFullSun = 4;

bool Holds(const DiceSlot& slot, DiceType type) {
    return slot.dice && slot.dice->Type() == type;
}

}  // namespace

DiceLightSkill::DiceLightSkill(Object& owner) : DiceAuraOfKind(owner, &Dice::LightTowerSpeedAura) {}

DiceCriticalSkill::DiceCriticalSkill(Object& owner) : DiceAuraOfKind(owner, &Dice::CriticalChanceAura) {}

DiceKillerSkill::DiceKillerSkill(Object& owner) : DiceAuraOfKind(owner, &Dice::KillChanceAura) {}

void DiceAuraSkill::OnEnable() {
    StandingSkill::OnEnable();
    _subscriptions.Add<EventMessage::DisableSilence>(this, &DiceAuraSkill::OnDisableSilence);
    // The aura has to end before the dice move and start again after, because _possibleSlots
    // belongs to the old place.
    _subscriptions.Add<EventMessage::PreSwap>(this, &DiceAuraSkill::DeactivateAura);
    _subscriptions.Add<EventMessage::Swap>(this, &DiceAuraSkill::AcivateAura);
}

void DiceAuraSkill::OnDisable() {
    _whileActivated.Clear();
    StandingSkill::OnDisable();
}

void DiceAuraSkill::RecalculateAura() {
    Log::Error("RecalculateAura");
    DeactivateAura();
    AcivateAura();
}

void DiceAuraSkill::OnDisableSilence() {
    // Comes first, as AcivateAura does nothing while the die is silenced.
    ForgetSilence();
    AcivateAura();
}

void DiceAuraSkill::AcivateAura() {
    // A swap switches every aura off and on again, which must not lift a silence.
    if (_isActivated || IsSilenced()) return;
    _isActivated = true;
    _possibleSlots = NeighboursOf(*_dice.diceSlot);
    HearReapply(_whileActivated);
    Reapply();
}

void DiceAuraSkill::DeactivateAura() {
    // Unsubscribing comes first, or this aura would answer its own AskToReapply and put back what
    // Apply(0) has just taken away. The slots have to last until Apply is done.
    _whileActivated.Clear();
    Apply(0);
    // A neighbour may be in reach of another aura of the kind.
    AskToReapply();
    _possibleSlots.clear();
    _isActivated = false;
}

void DiceAuraSkill::Reapply() {
    // The table holds percent, the setter takes a fraction: 15 is set as 0.15.
    Apply(GradedEffect1(*_dice.Stats()) / kPercent);
}

void DiceAuraSkill::Apply(float value) const {
    for (const Ref<DiceSlot>& slot : _possibleSlots) {
        if (Dice* neighbour = slot->dice.Get()) (neighbour->*_setter)(value);
    }
}

void DiceMechanicSkillNew::OnEnable() {
    _subscriptions.Add<EventMessage::MechanicAura>(this, &DiceMechanicSkillNew::Recalculate);
    _subscriptions.Add<EventMessage::Swap>(this, &DiceMechanicSkillNew::Recalculate);
}

void DiceMechanicSkillNew::OnStart() {
    // The other mechanic dice recount as well, since the newcomer may enlarge or join their
    // groups.
    EventController::Invoke<EventMessage::MechanicAura>();
}

void DiceMechanicSkillNew::Recalculate() {
    if (!_dice.diceSlot) return;
    DiceSlots group{_dice.diceSlot};
    // The list is both queue and result, so the walk goes by index while push_back makes it
    // longer. Three dice in a row, counted from one end, grow it from 1 to 2 to 3. The search for
    // the slot keeps two neighbours from adding each other without end.
    for (std::size_t searched = 0; searched < group.size(); ++searched) {
        for (const Ref<DiceSlot>& slot : NeighboursOf(*group[searched])) {
            if (Holds(*slot, DiceType::mechanic) && std::ranges::find(group, slot) == group.end())
                group.push_back(slot);
        }
    }
    _dice.MechanicAura(static_cast<int>(group.size()));
}

void DiceSolarSkill::OnStart() {
    _subscriptions.Add<EventMessage::SolarSkill>(this, &DiceSolarSkill::OnSolarSkill);
    // Subscribing first lets the new die hear this call too, which starts its own first count.
    EventController::Invoke<EventMessage::SolarSkill>();
}

void DiceSolarSkill::OnLeftBoard() {
    EventController::Invoke<EventMessage::SolarSkill>();
}

Routine DiceSolarSkill::CanBeActive() {
    // A merge takes two dice and brings one; the count waits until the board has settled.
    co_await NextFrame();
    const auto count =
        std::ranges::count_if(GameSceneManager::Instance()->Field(_dice.isPlayer),
                              [](const Ref<DiceSlot>& slot) { return Holds(*slot, DiceType::solar); });
    const bool isSolarActive = count == kLoneSun || count == kFullSun;
    co_await NextFrame();
    _dice.SolarEffect(isSolarActive);
    EventController::Invoke<EventMessage::SendSolarTower>(_dice.diceSlot->index, isSolarActive,
                                                          _dice.isPlayer);
}

void DiceTimeSkill::OnStart() {
    _subscriptions.Add<EventMessage::TimeEffect>(this, &DiceTimeSkill::TimeEffect);
    TimeEffect();
}

void DiceTimeSkill::TimeEffect() {
    if (!IsSilenced()) Apply(true);
}

void DiceTimeSkill::Suspend() {
    // Switching off has to come before the event, or it would undo what the other time dice have
    // just put back.
    Apply(false);
    // Another time die of this grade shares those dice.
    EventController::Invoke<EventMessage::TimeEffect>();
}

void DiceTimeSkill::Apply(bool activate) const {
    // No grade is checked here: each die over there gets the call, with this die's grade as an
    // argument.
    for (const Ref<Dice>& other : DiceOn(GameSceneManager::Instance()->Field(!_dice.isPlayer))) {
        other->TimeEffect(_dice.CurrentGrade(), _dice.Effect1(), activate);
    }
}

}  // namespace pipfort
