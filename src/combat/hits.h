// What projectiles, skills and zones have in common: finding mobs, and hurting them.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace pipfort {

class Dice;
class Mob;
struct DiceStats;

inline constexpr float kPercent = 100;
// As an amount of damage, this kills whatever the hit points.
inline constexpr float kKillingDamage = -1;

// What a hypnotised die would deal, it heals.
void Strike(Mob& mob, float amount, bool isHypnotized, bool isCriticalHit = false);

// True `chance` times in a hundred.
bool Roll(float chance);

// The first effect of a die whose base value counts once for each pip. Not rounded.
float GradedEffect1(const DiceStats& dice);

// The mob that the die aims at; null when there is none, or it has left the field since.
Mob* TargetOf(const Dice& dice);

// A snapshot, as a hit may take one mob away and bring another.
std::vector<Ref<Mob>> MobsInCircle(Vec2 center, float radius);

// The mobs that have come furthest, first to last. Ties keep the order of the pool.
class LeadingMobs {
public:
    static constexpr int kCapacity = 7;

    LeadingMobs() = default;
    // At most `limit` of a side's mobs and, in co-op, of those at `sharedFrom` or beyond on the other lane.
    LeadingMobs(bool isPlayer, float sharedFrom, int limit);

    int Count() const { return _count; }
    Mob& operator[](int place) const { return *_mobs[place]; }

private:
    std::array<Ref<Mob>, kCapacity> _mobs;
    int _count = 0;
};

}  // namespace pipfort
