// The battle scene as a shooting range: real dice, mobs and targeting, but mobs that stand where the test
// puts them, and hits that are written down instead of dealt.
#pragma once

#include "api/tables/mob_rows.h"
#include "mobs/mob_targeting.h"
#include "tests/support/battle_fixture.h"

namespace pipfort {

class Arena : public BattleFixture {
public:
    using Effects = std::array<float, 6>;
    using Numbers = std::vector<float>;

    // A die without an effect of its own, which every deck here holds too.
    static constexpr DiceType kPlain = DiceType::water;
    static constexpr int kBoss = 4;

    // Every die deals 10 once a second, and those of `type` have these effects.
    void Open(DiceType type, const Effects& effects);
    // With 1000 hit points.
    Mob& Stand(float distance, int mobType = 1, bool isPlayer = true);

    // Every amount that the mob has taken, in order. A heal is negative, and so is a kill: -1.
    const Numbers& Taken(const Mob& mob) { return _taken[&mob]; }
    float Total(const Mob& mob);
    static std::vector<Ref<Object>> Zones(const std::string& name);
    // Runs until there is one.
    Object& AwaitZone(const std::string& name);
    // A mob on the spot where a zone lies.
    Mob& StandOn(const Object& zone);

    using BattleFixture::At;
    using BattleFixture::Drag;
    using BattleFixture::match;
    using BattleFixture::mobs;
    using BattleFixture::Put;
    using BattleFixture::Seconds;
    using BattleFixture::State;
    using BattleFixture::View;

    int criticalHits = 0;

private:
    std::map<const Mob*, Numbers> _taken;
    MobTargeting _targeting;
    int _lastId = 0;
};

}  // namespace pipfort
