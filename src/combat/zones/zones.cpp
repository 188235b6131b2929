/*
 * Sets up the ground zones from the data they were created with and carries out what they do to
 * mobs. Each Init unpacks its values in a fixed order and returns false on a mismatch before it
 * has changed anything. It then calls Lay, which places the zone, decides _isPlayer and starts the
 * lifetime, so whatever depends on the side or the position has to come after it. Damage zones
 * then strike in a routine, a mine waits for a touch or its timeout, and swamp and barrier only
 * offer a trigger and a Hazard.
 */
#include "combat/zones/zones.h"

#include "app/stored_assets.h"
#include "battle/game_controller.h"
#include "battle/realtime/realtime.h"
#include "combat/flashes.h"
#include "combat/hits.h"
#include "engine/motion/contacts.h"
#include "mobs/mob.h"
#include "mobs/path/bezier_spline.h"
#include "mobs/slot_lanes.h"

namespace pipfort {
namespace {

constexpr float kMineRadius = 0.15f;
constexpr float kExplosionSeconds = 0.4f;
constexpr Vec2 kBarrierSize{0.2f, 0.55f};
constexpr float kBarrierTurn = 180;

template <class Zone>
Template Recipe(const std::string& name) {
    // The recipe runs for each object made from the template, and gives it a network view before
    // the zone itself.
    return {name, "combat/" + name, [](Object& zone) {
                zone.Add<relay::NetworkView>();
                zone.Add<Zone>();
            }};
}

}  // namespace

const std::vector<Template>& DiceSkillStorageSO::DiceSkillTemplates() {
    static const std::vector<Template> templates{
        Recipe<DiceLavaSkill>("Lava"), Recipe<DiceLandmineSkill>("Mine"),
        Recipe<DiceSandswampSkill>("Sandswamp"), Recipe<DiceBarrierSkill>("Barrier"),
        Recipe<DiceInfectSkill>("InfectCloud")};
    return templates;
}

bool DamageZone::Init(const relay::Array& data) {
    const auto values = relay::Unpack<float, float, float, float, bool, float, bool>(data);
    if (!values) return false;
    const auto [damage, cd, ttl, size, side, distance, isHypnotized] = *values;
    Lay(side, distance, ttl);
    // The size is a radius, as in the search for mobs, so the scale is the diameter: 0.5 gives 1.
    Owner().SetScale(2 * size);
    StartRoutine(DamageRoutine(damage, cd, size, isHypnotized));
    return true;
}

Routine DamageZone::DamageRoutine(float damage, float cd, float size, bool isHypnotized) {
    // The end of the match is noticed between two strikes, so a routine in its wait ends without
    // another one.
    while (!_isGameOver) {
        for (const Ref<Mob>& mob : MobsInCircle(Owner().WorldPosition(), size)) {
            // A death can leave a cloud, whose first tick may have taken this mob already.
            if (mob->IsActive() && (mob->isPlayer == _isPlayer || HitsBothSides()))
                Strike(*mob, damage, isHypnotized);
        }
        co_await WaitSeconds(cd);
    }
}

bool DiceLavaSkill::HitsBothSides() const {
    return GameController::IsPvE();
}

bool DiceLandmineSkill::Init(const relay::Array& data) {
    const auto values = relay::Unpack<float, float, bool, float, bool, float, bool, float>(data);
    if (!values) return false;
    bool side = false;
    float distance = 0;
    float ttl = 0;
    // The order here must match the types above. The lifetime comes last, unlike in the other
    // zones.
    std::tie(_damage, _size, _specialMine, _specialDamageMulti, side, distance, _isHypnotized, ttl) = *values;
    Lay(side, distance, ttl);
    Owner().Set("special", _specialMine);
    // Added after the fields are filled and the mine is laid, because a touch leads straight to
    // Explode, which reads damage, size and side.
    _mineCollider = Owner().Add<Trigger>(Shape::Circle(kMineRadius));
    _mineCollider->entered.Subscribe(this, [this](Collider&) { Explode(); });
    return true;
}

void DiceLandmineSkill::Explode() {
    // A touch and the timeout both lead here, and several mobs may touch; the first one wins.
    if (std::exchange(_hasExploded, true)) return;
    _mineCollider->SetEnabled(false);
    // Only hidden for now: the object has to live on for the routine that removes it.
    Owner().SetAlpha(0);
    const Vec2 center = Owner().WorldPosition();
    Flashes::Show(Flash::Detonation, center, _size);
    StartRoutine(RemoveAfterExplosion());

    for (const Ref<Mob>& mob : MobsInCircle(center, _size)) {
        if (mob->isPlayer != _isPlayer) continue;
        // A special mine at 25 percent asks for 50 from a mob with 200 hit points, but for 10 from
        // one with 40.
        Strike(*mob, _specialMine ? mob->HP() * _specialDamageMulti / kPercent : _damage, _isHypnotized);
    }
}

// The wait also lets the mob reach the other client's copy, so that it explodes there too.
Routine DiceLandmineSkill::RemoveAfterExplosion() {
    co_await WaitSeconds(kExplosionSeconds);
    // Only the master can remove the mine. Another client waits here in case it takes over that
    // role.
    if (!Realtime().IsMasterClient()) co_await UntilMaster();
    Remove();
}

bool DiceSandswampSkill::Init(const relay::Array& data) {
    const auto values = relay::Unpack<float, float, float, float, float, bool>(data);
    if (!values) return false;
    const auto [ttl, size, slowPerSwamp, mostSlow, distance, side] = *values;
    _slowPerSwamp = slowPerSwamp;
    _mostSlow = mostSlow;
    Lay(side, distance, ttl);
    Owner().SetScale(2 * size);
    // Added last, so that Hazard already gives the real slowdown when the first mob enters.
    Owner().Add<Trigger>(Shape::Circle(size));
    return true;
}

bool DiceBarrierSkill::Init(const relay::Array& data) {
    const auto values = relay::Unpack<float, float, bool>(data);
    if (!values) return false;
    const auto [ttl, distance, side] = *values;
    Lay(side, distance, ttl);
    // Lay has to come first, because it sets the _isPlayer that picks the path and its normal.
    Owner().SetRotation(SlotLanes::Path(_isPlayer).GetNormalAtDistance(distance, _isPlayer) + kBarrierTurn);
    Owner().Add<Trigger>(Shape::Box(kBarrierSize));
    return true;
}

}  // namespace pipfort
