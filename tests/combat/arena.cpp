/*
 * Sets up a battle in which dice shoot at mobs placed by hand and every hit lands in a list per
 * mob. Opening the arena fills the deck's rows and gives the mob mock its default actions, so it
 * comes before any die or mob is put down. Targets are then chosen from the real pools, while
 * damage and heals are only recorded and never reach a mob's hit points.
 */
#include "tests/combat/arena.h"

#include <numeric>

#include "battle/field_layout.h"
#include "mobs/mob_pooling_objects.h"
#include "mobs/path/bezier_spline.h"
#include "mobs/slot_lanes.h"

namespace pipfort {

void Arena::Open(DiceType type, const Effects& effects) {
    Start({type, kPlain, kPlain, kPlain, kPlain});
    for (DiceAttributes& entry : match->deck) {
        auto row = std::make_shared<ParloTableTowersParamsItem>();
        row->attackBase = 10;
        row->speedBase = 1;
        row->bulletSpeed = 60;
        if (entry.diceType == type) {
            // Assigns the six effects in order; those that a test leaves out are zero.
            std::tie(row->effect1Base, row->effect2Base, row->effect3, row->effect4, row->effect5,
                     row->effect6) = std::tuple_cat(effects);
        }
        entry.towersParams = row;
    }

    ON_CALL(*mobs, GetMobTarget).WillByDefault([this](Dice& dice) {
        const auto& pool = View().MobPool(dice.isPlayer).pooledMobs;
        // With no mob to choose, the die keeps the target it had.
        if (Mob* mob = _targeting.Choose(pool, dice.Attributes(), dice.isPlayer)) {
            dice.target = mob;
            dice.targetID = mob->ID;
        }
    });
    ON_CALL(*mobs, OnDamage).WillByDefault([this](float damage, bool isCritical, Mob& mob) {
        _taken[&mob].push_back(damage);
        criticalHits += isCritical;
    });
    ON_CALL(*mobs, OnHeal).WillByDefault([this](float value, Mob& mob) { _taken[&mob].push_back(-value); });
}

Mob& Arena::Stand(float distance, int mobType, bool isPlayer) {
    auto row = std::make_shared<ParloTableEnemiesItem>();
    row->hpBase = 1000;
    row->hpPow = 1;
    Mob& mob = *View().MobPool(isPlayer).GetPooledObject(mobType);
    mob.SetActive(true);
    mob.Init(field::LaneIndex(match->mode, isPlayer), ++_lastId, 1, false, row, MobSummonType::DEFAULT, 0, 0,
             0);
    // Both distances are set and the position is applied at once, so the mob is in place before
    // the next frame.
    mob.splineWalker.currentDistance = mob.finalDistance = distance;
    mob.splineWalker.ExecutePositioning();
    return mob;
}

float Arena::Total(const Mob& mob) {
    // A mob that was never hit has an empty list, which sums to 0.
    return std::reduce(Taken(mob).begin(), Taken(mob).end());
}

std::vector<Ref<Object>> Arena::Zones(const std::string& name) {
    auto zones = View().skillParent->Children();
    std::erase_if(zones, [&](const Ref<Object>& zone) { return zone->Name() != name || !zone->IsActive(); });
    return zones;
}

Object& Arena::AwaitZone(const std::string& name) {
    // Gives up after 600 rounds, and the `at` below then throws.
    for (int frame = 0; frame < 600 && Zones(name).empty(); ++frame) Seconds(0);
    return *Zones(name).at(0);
}

Mob& Arena::StandOn(const Object& zone) {
    const BezierSpline& lane = SlotLanes::Path(true);
    for (float distance = 0; distance < lane.TotalLength(); distance += 0.02f) {
        // Samples lie 0.02 apart, so a tolerance of 0.03 cannot step over a zone on the lane.
        if (Distance(lane.GetPositionAtDistance(distance), zone.WorldPosition()) < 0.03f)
            return Stand(distance);
    }
    throw std::logic_error("the zone is not on the player's lane");
}

}  // namespace pipfort
