// The numbers of one die. Projectiles in flight go on reading them after the die has been merged away, so
// they are shared and outlive it.
#pragma once

#include "battle/dice/dice_attributes.h"

namespace pipfort {

inline constexpr int kMaxDiceGrade = 7;

// What auras, skills and bosses have done to a die. DiceEffects sets them.
struct DiceModifiers {
    float attackSpeedModifier = 0;  // The share by which a light aura shortens the interval.
    float criticalChanceModifier = 0;
    float tornadoAttackSpeedModifier = 1;
    float mechanicAttackSpeedModifier = 1;
    float timeAttackSpeedModifier = 1;
    float killChanceModifier = 0;
    bool isSilenced = false;
    bool isHypnotized = false;
    bool isSupplied = false;
};

// A die that was never initialised has no table row, and every value from the table reads 0.
struct DiceStats {
    DiceAttributes attributes;
    DiceModifiers modifiers;
    int grade = 0;
    int powerUp = 1;
    float critChanceInited = 0;
    bool isPlayer = false;

    const ParloTableTowersParamsItem& Row() const;

    float Damage() const;
    // Seconds between two shots of one tower.
    float AttackSpeed() const;
    float Effect1() const;
    float Effect2() const;
    float Effect3() const;
    float Effect4() const;
    float Effect5() const;
    float Effect6() const;
    // Both in percent.
    float CritChance() const { return critChanceInited + modifiers.criticalChanceModifier; }
    float KillChance() const { return modifiers.killChanceModifier; }
};

}  // namespace pipfort
