/*
 * Turns effects on a die into changed modifiers, scene properties and short visuals, and replaces
 * the die when a transform ends. Modifiers are written straight into the die's own stats, so its
 * getters can see them at once. A transform plays on both clients, but only the one that plays the
 * die destroys it and makes the next. Visuals parented to the die go with it, while those played
 * over its slot hang under a common parent and live on.
 */
#include "battle/dice/dice_effects.h"

#include "app/animation_event_actions.h"
#include "battle/board/dice_slot.h"
#include "battle/dice/dice.h"
#include "battle/game_controller.h"
#include "battle/game_scene_manager.h"
#include "battle/realtime/relay_events.h"
#include "engine/base/log.h"
#include "engine/motion/animator.h"

namespace pipfort {
namespace {

constexpr float kJokerSeconds = 0.5f;
constexpr float kSupplySeconds = 0.6f;
constexpr float kAssassinationSeconds = 1;
constexpr float kFlashSeconds = 0.6f;
constexpr float kPercent = 100;

constexpr int kHurricaneCalm = 1;
constexpr int kHurricaneRising = 2;
constexpr int kHurricaneFull = 3;

// A visual of assets/qml/battle/dice/effects, whose one clip ends in the given event.
Object& MakeVisual(Object& parent, const std::string& name, float seconds, const char* endEvent) {
    const auto addComponents = [&](Object& visual) {
        visual.Add<Animator>(std::vector<Clip>{{name, seconds, {{seconds, endEvent}}, false, {}}});
        visual.Add<AnimationEventActions>();
    };
    Object& visual = Object::Instantiate({name, "battle/dice/effects/" + name, addComponents}, &parent);
    visual.SetLocalPosition({});
    return visual;
}

Object& Flash(Object& parent, const std::string& name, float seconds = kFlashSeconds) {
    return MakeVisual(parent, name, seconds, "DestroyObject");
}

}  // namespace

DiceEffects::DiceEffects(Object& owner, Dice& dice, DiceModifiers& modifiers)
    : Component(owner), _dice(dice), _modifiers(modifiers) {}

void DiceEffects::LightTowerSpeedAura(float speed) {
    _modifiers.attackSpeedModifier = speed;
    Owner().Set("lightBoost", speed > 0);
}

void DiceEffects::CriticalChanceAura(float criticalChance) {
    _modifiers.criticalChanceModifier = criticalChance;
    Owner().Set("critBoost", criticalChance > 0);
}

void DiceEffects::KillChanceAura(float killChance) {
    _modifiers.killChanceModifier = killChance;
    Owner().Set("killBoost", killChance > 0);
}

void DiceEffects::MechanicEffect(int mechCount) {
    // A lone mechanic die gets no bonus. With an Effect1 of 10, three of them give 1 + 0.1 * 3 =
    // 1.3, and one gives 1.
    const int gears = mechCount >= 2 ? mechCount : 0;
    _modifiers.mechanicAttackSpeedModifier = 1 + _dice.Effect1() / kPercent * static_cast<float>(gears);
    Owner().Set("gearSpeed", gears);
}

void DiceEffects::TornadoEffect(float time) {
    _modifiers.tornadoAttackSpeedModifier = _dice.Effect3() / kPercent;
    Owner().Set("tornado", true);
    StartRoutine(TornadoRoutine(time));
}

Routine DiceEffects::TornadoRoutine(float time) {
    co_await WaitSeconds(time);
    _modifiers.tornadoAttackSpeedModifier = 1;
    Owner().Set("tornado", false);
}

void DiceEffects::HurricaneEffect(int stage) {
    // Tornado and hurricane share this modifier, so the later write wins. The effects are
    // percentages: 150 gives 1.5. An unknown stage changes neither the modifier nor the picture.
    float& modifier = _modifiers.tornadoAttackSpeedModifier;
    switch (stage) {
        case kHurricaneCalm: modifier = 1; break;
        case kHurricaneRising: modifier = _dice.Effect4() / kPercent; break;
        case kHurricaneFull: modifier = _dice.Effect5() / kPercent; break;
        default: return;
    }
    Owner().Set("hurricaneStage", stage);
}

void DiceEffects::TimeEffect(float effect1, bool activate) {
    const bool isPvE = GameController::IsPvE();
    // The same skill raises the modifier in PvE and lowers it otherwise: an effect1 of 20 gives
    // 1.2 or 0.8, and switching it off gives 1.
    const float change = (isPvE ? effect1 : -effect1) / kPercent;
    _modifiers.timeAttackSpeedModifier = activate ? 1 + change : 1;
    Owner().Set("timePvP", activate && !isPvE);
    Owner().Set("timePvE", activate && isPvE);
}

void DiceEffects::SolarEffect(bool isSolarActive) {
    Owner().Set("solar", isSolarActive);
}

void DiceEffects::MutationEffect() {
    PlayInSlot("Mutation");
}

void DiceEffects::DegradeEffect() {
    PlayInSlot("Degrade");
}

void DiceEffects::SummonEffect() {
    Flash(Owner(), "Summon");
}

void DiceEffects::HypnosisEffect() {
    _modifiers.isHypnotized = true;
    Owner().Set("hypnotized", true);
}

void DiceEffects::SilenceEffect(int bossId) {
    // The first boss keeps its hold: if boss 7 silences the die and boss 9 follows, 9 is ignored,
    // and only 7 can lift the silence later.
    if (_modifiers.isSilenced) return;
    _modifiers.isSilenced = true;
    _bossId = bossId;
    Owner().Set("silenced", true);
}

void DiceEffects::RemoveSilenceEffect(int bossId) {
    if (!_modifiers.isSilenced) return;
    Log::Error("RemoveSilenceEffect id = {}", bossId);
    if (bossId != _bossId) return;
    _modifiers.isSilenced = false;
    Owner().Set("silenced", false);
    Flash(Owner(), "Release");
}

void DiceEffects::MeteorEffect(float time) {
    // The visual lasts as long as the fall and then destroys itself. With a time of 0 or less
    // there is none, but the owner's routine still runs.
    if (time > 0 && _dice.diceSlot) _meteor = PlayInSlot("Meteor", time);
    // The owner blows the die up; a copy only falls until the owner's destruction takes it away.
    if (IsPlayedHere()) StartRoutine(MeteorRoutine(time));
}

Routine DiceEffects::MeteorRoutine(float time) {
    co_await WaitSeconds(time);
    // The explosion must come before the destruction, as it takes its position from the die's
    // slot.
    PlayInSlot("Explosion");
    GameController::DestroyDice({_dice});
}

// The meteor is aimed at the slot, so that it stays there while the die is being dragged.
void DiceEffects::Update() {
    if (_meteor && _dice.diceSlot) _meteor->SetPosition(_dice.diceSlot->Owner().Position());
}

void DiceEffects::OnDisable() {
    // The meteor is not a child of the die, so it would go on falling after a merge if it were not
    // removed here.
    Destroy(_meteor);
}

void DiceEffects::PowerUp() {
    RaiseAuras();
    Flash(Owner(), "PowerUp");
}

void DiceEffects::JokerEffect(DiceType otherDiceType) {
    // Only the client that owns the die sends; on the other one isPlayer is false, so playing the
    // effect there sends nothing back.
    if (_dice.isPlayer) relay_event::kJoker.Send(_dice.diceSlot->index, otherDiceType);
    Flash(Owner(), "Joker");
    if (IsPlayedHere()) StartRoutine(JokerRoutine(otherDiceType));
}

Routine DiceEffects::JokerRoutine(DiceType otherDiceType) {
    co_await WaitSeconds(kJokerSeconds);
    Replace(_dice.CurrentGrade(), otherDiceType);
}

void DiceEffects::SupplyEffect(DiceType otherDiceType) {
    if (_dice.isPlayer) relay_event::kSupply.Send(_dice.diceSlot->index, otherDiceType);
    // Makes IsSupplyMerge refuse another supply die until this one has been replaced. The new die
    // has a clean record.
    _modifiers.isSupplied = true;
    PlayUpgrade(IsPlayedHere());
}

void DiceEffects::AssasinPvEEffect(bool isBot) {
    if (_dice.CurrentGrade() >= kMaxDiceGrade) return;
    // Unlike the joker and the supply, this is sent from the side where the die is not the
    // player's own; the owner's client then does the replacing, unless isBot leaves it to this
    // one.
    if (!_dice.isPlayer) relay_event::kAssassinPvE.Send(_dice.diceSlot->index, _dice.Type());
    PlayUpgrade(isBot || _dice.isPlayer);
}

void DiceEffects::PlayUpgrade(bool replaces) {
    PlayClip(_supplyEffect, "Supply", kSupplySeconds, [this, replaces] {
        if (replaces) Replace(_dice.CurrentGrade() + 1, _dice.Type());
    });
}

void DiceEffects::Assassination(bool isBot) {
    PlayClip(_assassinationPvP, "Assassination", kAssassinationSeconds, [this, isBot] {
        // A die of grade 1 comes down to 0, which Replace takes as leaving the slot empty.
        if (isBot || _dice.isPlayer) Replace(_dice.CurrentGrade() - 1, _dice.Type());
    });
}

void DiceEffects::PlayClip(Ref<Object>& visual, const char* name, float seconds,
                           std::function<void()> onEnd) {
    // The clip's end only disables the visual, so the same object can be shown again on the next
    // call.
    if (!visual) visual = MakeVisual(Owner(), name, seconds, "DisableObject");
    visual->SetActive(true);
    Event<>& ended = visual->Get<AnimationEventActions>()->OnDisableObject;
    ended.Subscribe(this, [&ended, onEnd = std::move(onEnd)] {
        ended.Clear();
        onEnd();
    });
}

Ref<Object> DiceEffects::PlayInSlot(const char* name, std::optional<float> seconds) const {
    if (!_dice.diceSlot) return nullptr;
    Object& visual =
        Flash(*GameSceneManager::Instance()->effectParent, name, seconds.value_or(kFlashSeconds));
    visual.SetPosition(_dice.diceSlot->Owner().Position());
    return visual;
}

bool DiceEffects::IsPlayedHere() const {
    return _dice.isPlayer || GameController::IsBot();
}

void DiceEffects::Replace(int grade, DiceType type) {
    // Slot and side are read before the die is destroyed, because its going vacates the slot that
    // the new die needs. A die replaced here that is not the player's belongs to the bot.
    const Ref<DiceSlot> slot = _dice.diceSlot;
    const bool isBot = !_dice.isPlayer;
    GameController::DestroyDice({_dice});
    if (grade > 0) GameController::GetDice(grade, slot, isBot, true, type, false);
}

}  // namespace pipfort
