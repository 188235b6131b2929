/*
 * Works out a die's current values on demand from its table row, grade, power-up level and
 * modifiers. Nothing is cached, so a changed modifier shows at the next read.
 */
#include "battle/dice/dice_stats.h"

#include "api/tables/dice_rows.h"
#include "engine/base/numbers.h"

namespace pipfort {
namespace {

float Round2(float value) {
    return static_cast<float>(RoundHalfEven(value, 2));
}

// Level 1 gives the plain base: with base 20 and step 10, level 3 gives 20 + 10 * 2 = 40.
float Powered(float base, float step, int powerUp) {
    return base + step * static_cast<float>(powerUp - 1);
}

// The auras grow with the pips; every other effect is per tower already.
bool GrowsWithGrade(DiceType type) {
    return type == DiceType::light || type == DiceType::critical || type == DiceType::killer;
}

}  // namespace

const ParloTableTowersParamsItem& DiceStats::Row() const {
    // Static because the function returns a reference, which must outlive the call.
    static const ParloTableTowersParamsItem kNoRow;
    return attributes.towersParams ? *attributes.towersParams : kNoRow;
}

float DiceStats::Damage() const {
    return Powered(Row().attackBase, Row().attackPowerup, powerUp);
}

float DiceStats::AttackSpeed() const {
    // A base of 1 s with a light share of 0.2 and a tornado divisor of 2 gives 1 * 0.8 / 2 = 0.4
    // s.
    return Powered(Row().speedBase, Row().speedPowerup, powerUp) * (1 - modifiers.attackSpeedModifier) /
           modifiers.tornadoAttackSpeedModifier / modifiers.mechanicAttackSpeedModifier *
           modifiers.timeAttackSpeedModifier;
}

float DiceStats::Effect1() const {
    const float factor = GrowsWithGrade(attributes.diceType) ? static_cast<float>(grade) : 1;
    // Grade multiplies the base but not the step: base 2, step 0.5, grade 3 and level 3 give 6 + 1
    // = 7.
    return Round2(Powered(Row().effect1Base * factor, Row().effect1Powerup, powerUp));
}

float DiceStats::Effect2() const {
    return Round2(Powered(Row().effect2Base, Row().effect2Powerup, powerUp));
}

float DiceStats::Effect3() const {
    return Round2(Row().effect3);
}

float DiceStats::Effect4() const {
    return Round2(Row().effect4);
}

float DiceStats::Effect5() const {
    return Round2(Row().effect5);
}

float DiceStats::Effect6() const {
    return Round2(Row().effect6);
}

}  // namespace pipfort
