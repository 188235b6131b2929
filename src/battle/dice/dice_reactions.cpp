// How a die takes what skills, bosses, merges, the other client and the finger do to it.
#include "battle/board/merge_dictionary.h"
#include "battle/dice/dice.h"
#include "battle/dice/dice_effects.h"
#include "battle/game_controller.h"
#include "battle/records/skill_model.h"

namespace pipfort {
namespace {

constexpr float kDimmedAlpha = 0.3f;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

// This aura and the next two share one test: a die that fails it drops the aura, and the caller is
// not told.
void Dice::LightTowerSpeedAura(float speed) {
    if (IsEffectCanBeBuffed()) _diceEffects->LightTowerSpeedAura(speed);
}

void Dice::CriticalChanceAura(float criticalChance) {
    if (IsEffectCanBeBuffed()) _diceEffects->CriticalChanceAura(criticalChance);
}

void Dice::KillChanceAura(float deadlyChance) {
    if (IsEffectCanBeBuffed()) _diceEffects->KillChanceAura(deadlyChance);
}

// Tests the type instead of IsEffectCanBeBuffed, so dice of other types ignore the count.
void Dice::MechanicAura(int mechCount) {
    if (Type() == DiceType::mechanic) _diceEffects->MechanicEffect(mechCount);
}

// The grade must match exactly: a call for grade 3 passes over a die of grade 4. The same test
// guards switching off, so the caller has to name the grade the die has at that moment.
void Dice::TimeEffect(int currentGrade, float effect1, bool activate) {
    if (IsEffectCanBeBuffed() && CurrentGrade() == currentGrade) _diceEffects->TimeEffect(effect1, activate);
}

void Dice::TornadoEffect(float time) {
    _diceEffects->TornadoEffect(time);
}

void Dice::HurricaneEffect(int stage) {
    _diceEffects->HurricaneEffect(stage);
}

void Dice::SolarEffect(bool isSolarActive) {
    _diceEffects->SolarEffect(isSolarActive);
}

void Dice::MeteorEffect(float time) {
    _diceEffects->MeteorEffect(time);
}

void Dice::HypnosisEffect() {
    _diceEffects->HypnosisEffect();
}

void Dice::SilenceEffect(int bossId) {
    _diceEffects->SilenceEffect(bossId);
}

void Dice::RemoveSilence(int bossId) {
    _diceEffects->RemoveSilenceEffect(bossId);
}

int Dice::SilencedBy() const {
    return _diceEffects->SilencedBy();
}

void Dice::MutationEffect() {
    _diceEffects->MutationEffect();
}

void Dice::DegradeEffect() {
    _diceEffects->DegradeEffect();
}

void Dice::JokerEffect(DiceType otherDiceType) {
    _diceEffects->JokerEffect(otherDiceType);
}

void Dice::SupplyEffect(DiceType otherDiceType) {
    _diceEffects->SupplyEffect(otherDiceType);
}

void Dice::Assassination(bool isBot) {
    // The seal and the drag lock are set before the effect starts, so the die is already out of
    // play while it runs.
    isSealed = true;
    SetDraggable(false);
    // Called directly, not through the event: a drag in progress may have dimmed this die to 0.3,
    // and this starts its fade back to 1.
    OnDraggingEnd();
    _diceEffects->Assassination(isBot);
}

void Dice::AssassinationPvE(bool isBot) {
    _diceEffects->AssasinPvEEffect(isBot);
}

void Dice::SummonEffect() {
    _diceEffects->SummonEffect();
}

// Reads isPlayer once to choose the set of events, so the side must be settled before this runs.
void Dice::Subscribe() {
    // Dropping the old entries first lets the method run again without each handler firing twice.
    _subscriptions.Clear();
    _subscriptions.Add<EventMessage::PowerUp>(this, &Dice::OnPowerUp);
    _subscriptions.Add<EventMessage::SendJokerEffect>(this, &Dice::OnJokerEffect);
    _subscriptions.Add<EventMessage::SendSupplyEffect>(this, &Dice::OnSupplyEffect);
    _subscriptions.Add<EventMessage::SendAssassinPvE>(this, &Dice::OnAssassinPvE);
    _subscriptions.Add<EventMessage::SendTornado>(this, &Dice::OnTornado);
    _subscriptions.Add<EventMessage::SendHurricaneStage>(this, &Dice::OnHurricaneStage);
    _subscriptions.Add<EventMessage::SendSilence>(this, &Dice::OnSilence);
    _subscriptions.Add<EventMessage::SendMeteor>(this, &Dice::OnMeteor);
    _subscriptions.Add<EventMessage::SendHypnosis>(this, &Dice::OnHypnosis);
    // Bound with no slot test in between, so one event reaches every subscribed die and carries
    // just the boss id.
    _subscriptions.Add<EventMessage::RemoveSilence>(this, &Dice::RemoveSilence);
    // Dice of the other side stop here: they neither dim during a drag nor answer the
    // assassination event.
    if (!isPlayer) return;
    _subscriptions.Add<EventMessage::SendAssassination>(this, &Dice::OnAssassination);
    _subscriptions.Add<EventMessage::OnDragging>(this, &Dice::OnDragging);
    _subscriptions.Add<EventMessage::OnDraggingEnd>(this, &Dice::OnDraggingEnd);
}

// Names no slot: all dice of this type on the given side take the new level together. The animate
// flag decides about the animation alone; the level is set either way.
void Dice::OnPowerUp(int powerUpLevel, bool side, DiceType diceType, bool animate) {
    if (diceType != Type() || side != isPlayer) return;
    SetPowerUp(powerUpLevel);
    if (animate) _diceEffects->PowerUp();
}

// The event carries no side, so this handler and the supply one fix it to false, while tornado and
// hurricane events bring their own.
void Dice::OnJokerEffect(int slotIndex, DiceType diceType) {
    if (IsAt(slotIndex, false)) JokerEffect(diceType);
}

void Dice::OnSupplyEffect(int slotIndex, DiceType diceType) {
    if (IsAt(slotIndex, false)) SupplyEffect(diceType);
}

void Dice::OnAssassinPvE(int slotIndex, DiceType /*diceType*/) {
    if (IsAt(slotIndex, true)) AssassinationPvE(false);
}

void Dice::OnTornado(int slotIndex, float time, bool side) {
    if (IsAt(slotIndex, side)) TornadoEffect(time);
}

void Dice::OnHurricaneStage(int slotIndex, int stage, bool side) {
    if (IsAt(slotIndex, side)) HurricaneEffect(stage);
}

void Dice::OnSilence(const SkillModel& skill, int bossId) {
    if (IsAt(skill.id, skill.isP)) SilenceEffect(bossId);
}

// Slot and side come out of the skill record here, not as separate arguments.
void Dice::OnMeteor(const SkillModel& skill) {
    if (IsAt(skill.id, skill.isP)) MeteorEffect(skill.v1);
}

void Dice::OnHypnosis(const SkillModel& skill) {
    if (IsAt(skill.id, skill.isP)) HypnosisEffect();
}

// No side is needed, since Subscribe binds this event for the player's own dice alone.
void Dice::OnAssassination(int slotIndex) {
    if (IsAt(slotIndex)) Assassination(false);
}

void Dice::OnDragging(Ref<Dice> draggedDice) {
    // Silence on either die outweighs the merge rules, so even a castling die is dimmed when one
    // of the two is silenced.
    const bool isSilenced = IsSilenced() || draggedDice->IsSilenced();
    // Castling on either side of the pair settles the question without asking the dictionary.
    const bool mayMerge = Type() == DiceType::castling || draggedDice->Type() == DiceType::castling ||
                          GameController::GetMergeDictionary().AnyRuleHolds(*draggedDice->Stats(), *_stats);
    if (isSilenced || !mayMerge) FadeTo(kDimmedAlpha);
}

void Dice::OnDraggingEnd() {
    FadeTo(1);
}

void Dice::FadeTo(float alpha) {
    // A fade still running has to end first, or two tweens would pull the alpha towards different
    // values when a drag ends within half a second.
    _fade.Kill();
    _fade = Tween::Fade(Owner(), alpha, kFadeSeconds);
}

}  // namespace pipfort
