/*
 * Sends a beam from the die when its shot count is high enough and it has a target. Beams are
 * reused: Shoot looks for an inactive one in a list kept on the scene's effect parent, and Start
 * resets it for the new sweep. Each frame Update moves the tip along the lane's spline and
 * stretches the line from the die to it, until the time or the lane runs out. Then Stop
 * deactivates the beam, which makes it free for the next shot.
 */
#include "combat/skills/dice_laser_skill.h"

#include "battle/dice/dice.h"
#include "battle/game_controller.h"
#include "battle/game_scene_manager.h"
#include "combat/hits.h"
#include "engine/motion/contacts.h"
#include "engine/runtime/time.h"
#include "mobs/mob.h"
#include "mobs/path/bezier_spline.h"
#include "mobs/slot_lanes.h"

namespace pipfort {
namespace {

constexpr Vec2 kLensOffset{0.035f, 0.075f};
constexpr float kTipLength = 0.36f;
constexpr float kTipRadius = 0.15f;
// A beam goes out this far short of the gate.
constexpr float kGateMargin = 0.3f;

// Holds the list of beams on the effect parent, so that the list lives and dies with that object
// instead of outlasting the scene as a static would.
struct LaserStock final : Component {
    using Component::Component;
    std::vector<Ref<Laser>> lasers;
};

std::vector<Ref<Laser>>& Lasers() {
    return GameSceneManager::Instance()->effectParent->GetOrAdd<LaserStock>().lasers;
}

}  // namespace

Laser::Laser(Object& owner) : Component(owner), _splineWalker(Find<SplineWalker>("Tip")) {
    // The tip walks the spline backwards, so its distance is counted from the far end of the lane.
    _splineWalker.reverse = true;
    _splineWalker.Owner().Add<Trigger>(Shape::Capsule(kTipLength, kTipRadius));
    owner.SetLocalPosition({});
}

void Laser::Shoot(const Sweep& sweep) {
    Object& parent = *GameSceneManager::Instance()->effectParent;
    auto& lasers = Lasers();
    // Inactive means idle: Stop deactivates a beam and Start activates it, with no other flag to
    // keep in step.
    const auto idle =
        std::ranges::find_if(lasers, [](const Ref<Laser>& laser) { return !laser->IsActiveSelf(); });
    const Ref<Laser> laser = idle != lasers.end()
                                 ? *idle
                                 : lasers.emplace_back(Object::Instantiate<Laser>("combat/Laser", &parent));
    laser->Start(sweep);
}

// Points are compared exactly. Shots from a die that has not moved match, while those from a die
// that was dragged in between count as separate places.
bool Laser::IsAnotherGlowingAt(Vec2 dicePos) const {
    return std::ranges::any_of(Lasers(), [&](const Ref<Laser>& laser) {
        return laser.Get() != this && laser->IsActiveSelf() && laser->_glowStart.IsActiveSelf() &&
               laser->_sweep.dicePos == dicePos;
    });
}

void Laser::Start(const Sweep& sweep) {
    // Must come first, as Advance below reads the die's position from it.
    _sweep = sweep;
    _splineWalker.spline = SlotLanes::Instance()
                               ->GridPositions[field::LaneIndex(GameController::GameMode(), sweep.isPlayer)]
                               ->spline;
    // Turns the target's distance into one from the far end: on a lane of length 10 with the
    // target at 4, the tip starts at 6.
    _splineWalker.currentDistance = _splineWalker.spline->TotalLength() - sweep.startSplineDistance;
    _splineWalker.speed = sweep.speed;
    // Stepped from here, so that the line is never drawn to where the tip was a frame ago.
    _splineWalker.SetEnabled(false);
    _glowStart.SetWorldPosition(sweep.dicePos);
    // The beams that a die sends one after another start at the same point, and one glow there shows them
    // all: more would shade its pixels again, each a little brighter.
    _glowStart.SetActive(!IsAnotherGlowingAt(sweep.dicePos));
    // Places tip and line before the beam is shown, so a reused one does not appear for a frame
    // where it last ended.
    Advance();
    SetActive(true);
}

// Another beam from the same die takes the glow over.
void Laser::Stop() {
    // Deactivated before the search below, or this beam could find itself and take back its own
    // glow.
    SetActive(false);
    if (!_glowStart.IsActiveSelf()) return;
    _glowStart.SetActive(false);
    for (const Ref<Laser>& laser : Lasers()) {
        if (laser->IsActiveSelf() && laser->_sweep.dicePos == _sweep.dicePos) {
            laser->_glowStart.SetActive(true);
            return;
        }
    }
}

void Laser::Update() {
    const float end = _splineWalker.spline->TotalLength() - kGateMargin;
    // On a lane of length 10 the beam ends once the tip has reached 9.7, or earlier if its time is
    // up.
    if (_sweep.ttl <= 0 || _splineWalker.currentDistance >= end) return Stop();
    _sweep.ttl -= Time::Delta();
    Advance();
}

void Laser::Advance() const {
    _splineWalker.ExecutePositioning();
    const Vec2 line = _splineWalker.Owner().WorldPosition() - _sweep.dicePos;
    // The line is centred halfway and scaled to the full length: with the die at (0, 0) and the
    // tip at (3, 4), it sits at (1.5, 2) with a length of 5.
    _laserLine.SetWorldPosition(_sweep.dicePos + line / 2);
    _laserLine.SetRotationAndScale(line.Angle(), {line.Length(), 1});
}

void DiceLaserSkill::OnStart() {
    _asctivateShootCount = _dice.Effect3();
    _laserTtl = _dice.Effect2();
    _laserDamage = _dice.Effect1();
}

void DiceLaserSkill::Update() {
    if (static_cast<float>(_dice.shootCount) < _asctivateShootCount) return;
    const Mob* target = TargetOf(_dice);
    // The shot count is left as it is, so the beam goes out in a later frame, as soon as there is
    // a target.
    if (!target) return GameController::GetMobTarget(_dice);

    _dice.shootCount = 0;
    Laser::Shoot({.dicePos = Owner().WorldPosition() + kLensOffset,
                  .damage = _laserDamage,
                  .speed = _dice.Effect4(),
                  .ttl = _laserTtl,
                  .startSplineDistance = target->Distance(),
                  .isPlayer = _dice.isPlayer,
                  .isHypnotized = _dice.IsHypnotized()});
}

}  // namespace pipfort
