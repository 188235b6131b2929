// Carries out and shows what skills, bosses and merges do to a die on a board. The die decides whether an
// effect reaches it; nothing is filtered here.
#pragma once

#include <functional>
#include <optional>

#include "battle/dice/dice_stats.h"
#include "engine/scene/component.h"

namespace pipfort {

class Dice;

class DiceEffects final : public Component {
public:
    DiceEffects(Object& owner, Dice& dice, DiceModifiers& modifiers);

    // Each sets its modifier; none adds to it.
    void LightTowerSpeedAura(float speed);
    void CriticalChanceAura(float criticalChance);
    void KillChanceAura(float killChance);
    void MechanicEffect(int mechCount);
    void TornadoEffect(float time);
    void HurricaneEffect(int stage);
    void TimeEffect(float effect1, bool activate);

    // These only show.
    void SolarEffect(bool isSolarActive);
    void MutationEffect();
    void DegradeEffect();
    void SummonEffect();

    void HypnosisEffect();
    void SilenceEffect(int bossId);
    void RemoveSilenceEffect(int bossId);
    int SilencedBy() const { return _modifiers.isSilenced ? _bossId : 0; }
    void MeteorEffect(float time);
    void PowerUp();

    // The transforms: after a moment the die's owner replaces it with another.
    void JokerEffect(DiceType otherDiceType);
    void SupplyEffect(DiceType otherDiceType);
    void AssasinPvEEffect(bool isBot);
    void Assassination(bool isBot);

private:
    void Update() override;
    void OnDisable() override;

    // Plays a visual whose end bears a rule. One that is already playing is joined, not restarted.
    void PlayClip(Ref<Object>& visual, const char* name, float seconds, std::function<void()> onEnd);
    void PlayUpgrade(bool replaces);
    // Plays a visual over the die's slot, where it outlasts the die.
    Ref<Object> PlayInSlot(const char* name, std::optional<float> seconds = std::nullopt) const;
    // The die is the local player's or the bot's, so this client replaces it; the other one only shows.
    bool IsPlayedHere() const;
    // Grade 0 leaves the slot empty.
    void Replace(int grade, DiceType type);

    Routine TornadoRoutine(float time);
    Routine JokerRoutine(DiceType otherDiceType);
    Routine MeteorRoutine(float time);

    Dice& _dice;
    DiceModifiers& _modifiers;
    Ref<Object> _supplyEffect;
    Ref<Object> _assassinationPvP;
    Ref<Object> _meteor;
    int _bossId = 0;
};

}  // namespace pipfort
