/*
 * Makes a ring of orbs around the die's slot shortly after the skill starts, turns them every
 * frame and hides them during a silence. Radius, speed and pivot are kept here, while each orb
 * holds its own angle, from which Turn works out its position. When a player enters, the angles go
 * out over the die's relay view. The receiver stores them first, because they may arrive before
 * its orbs exist, and applies them once there are orbs to take them.
 */
#include "combat/skills/dice_elemental_skill.h"

#include "battle/dice/dice.h"
#include "battle/game_scene_manager.h"
#include "battle/realtime/realtime.h"
#include "combat/hits.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/motion/contacts.h"
#include "engine/runtime/time.h"

namespace pipfort {
namespace {

constexpr const char* kSyncCall = "SyncProjectilesPos";
// Closes the list of angles.
constexpr int kEndOfAngles = 999;

constexpr float kOrbRadius = 0.2f;
constexpr float kOrbDelaySeconds = 0.2f;
constexpr float kFullTurn = 360;
// The other client sees the field turned half a circle.
constexpr float kHalfTurn = 180;
constexpr float kRejoinTurn = kHalfTurn + 90;

}  // namespace

ElementalProjectile::ElementalProjectile(Object& owner) : Component(owner) {
    owner.Add<Trigger>(Shape::Circle(kOrbRadius));
}

void DiceElementalSkill::OnEnable() {
    StandingSkill::OnEnable();
    // Registered on enabling, ahead of MakeOrbs, so that angles which come during its delay are
    // kept in _angleData.
    _dice.RelayView().HandleList(kSyncCall, [this](const relay::Array& angles, const relay::MessageInfo&) {
        SyncProjectilesPos(angles);
        return true;
    });
    Realtime().AddListener(*this);
}

void DiceElementalSkill::OnStart() {
    StartRoutine(MakeOrbs());
    // The ring is centred on the slot, not on the die, so a drag leaves it in place and a swap has
    // to move the pivot.
    _subscriptions.Add<EventMessage::Swap>(this, &DiceElementalSkill::ResetPos);
    _subscriptions.Add<EventMessage::PowerUp>(this, &DiceElementalSkill::PowerUp);
}

void DiceElementalSkill::OnDisable() {
    Realtime().RemoveListener(*this);
    // The list is emptied before the orbs are destroyed, so nothing can reach a dead orb through
    // it.
    for (const auto& orb : std::exchange(_projectiles, {})) Destroy(orb);
    StandingSkill::OnDisable();
}

Routine DiceElementalSkill::MakeOrbs() {
    co_await WaitRealSeconds(kOrbDelaySeconds);
    // Effects are read after the delay. Until then the speed is 0, which keeps Update from turning
    // anything.
    _projectileSpeed = _dice.Effect2();
    _radius = _dice.Effect3();
    ResetPos();

    const int count = _dice.CurrentGrade();
    for (int i = 0; i < count; ++i) {
        auto& orb = Object::Instantiate<ElementalProjectile>(
            "combat/Orb", GameSceneManager::Instance()->effectParent.Get());
        orb.damage = _dice.Effect1() / kPercent;
        orb.isHypnotized = _dice.IsHypnotized();
        // Spreads the orbs evenly: with three of them the angles are 0, 120 and 240.
        orb.angle = kFullTurn * static_cast<float>(i) / static_cast<float>(count);
        _projectiles.emplace_back(orb);
    }
    // Needed on the master too: a turn by 0 still puts the new orbs in their places. Elsewhere 0,
    // 120 and 240 become 180, 300 and 60.
    Turn(Realtime().IsMasterClient() ? 0 : kHalfTurn);
    ShowOrbs();
    if (!_angleData.empty()) ApplyAngles();
}

void DiceElementalSkill::Update() {
    // The speed is a period, so a larger value turns more slowly: at 4 seconds, a frame of 0.02
    // seconds turns the ring by 1.8 degrees. The test also prevents a division by zero. Silence is
    // not checked, so hidden orbs keep turning and reappear where they would have been.
    if (_projectileSpeed > 0) Turn(kFullTurn / _projectileSpeed * Time::Delta());
}

void DiceElementalSkill::Turn(float degrees) const {
    for (const Ref<ElementalProjectile>& orb : _projectiles) {
        orb->angle = std::fmod(orb->angle + degrees, kFullTurn);
        // Pivot and radius are in world units, and the sum is scaled to the canvas units of the
        // orb's parent.
        orb->Owner().SetLocalPosition((_pivot + Vec2{0, _radius}.Rotated(orb->angle)) *
                                      kCanvasUnitsPerWorldUnit);
    }
}

void DiceElementalSkill::ShowOrbs() const {
    for (const Ref<ElementalProjectile>& orb : _projectiles) orb->SetActive(!IsSilenced());
}

void DiceElementalSkill::PowerUp(int /*level*/, bool isPlayer, DiceType diceType, bool /*animate*/) {
    // The event is raised for a dice type and a side, so other types and the other board are
    // filtered out here.
    if (diceType == _dice.Type() && isPlayer == _dice.isPlayer) StartRoutine(TakeSpeed());
}

// The die hears of the power-up in the same raise. The orbs' damage stays as it was.
Routine DiceElementalSkill::TakeSpeed() {
    co_await NextFrame();
    _projectileSpeed = _dice.Effect2();
}

void DiceElementalSkill::OnPlayerEntered(const relay::Player& /*player*/) {
    if (_projectiles.empty()) return;
    Log::Error("REJOIN 0");
    relay::Array angles;
    for (const Ref<ElementalProjectile>& orb : _projectiles)
        angles.emplace_back(RoundHalfEven(orb->angle, 2));
    // Cannot be mistaken for an angle: Turn keeps angles under 360, and even one just set by
    // ApplyAngles stays well below 999.
    angles.emplace_back(kEndOfAngles);
    _dice.RelayView().Call(kSyncCall, relay::Recipients::Others, std::move(angles));
}

void DiceElementalSkill::SyncProjectilesPos(const relay::Array& angles) {
    Log::Error("REJOIN 1");
    _angleData = angles;
    if (!_projectiles.empty()) ApplyAngles();
}

void DiceElementalSkill::ApplyAngles() {
    Log::Error("REJOIN 2");
    // Taking the list out of the field makes sure that one message is applied only once.
    const relay::Array angles = std::exchange(_angleData, {});
    // Stops at the shorter of the two lists, as the sender may hold another number of orbs.
    for (std::size_t i = 0; i < std::min(angles.size(), _projectiles.size()); ++i) {
        if (angles[i].As<int>() == kEndOfAngles) break;
        const auto angle = angles[i].As<double>();
        // An entry that is not a number leaves its orb at the angle it had.
        if (!angle) continue;
        Log::Error("{}", *angle);
        // Only the angle changes here. The next Turn wraps it below 360 and moves the orb.
        _projectiles[i]->angle = static_cast<float>(std::fmod(*angle, kFullTurn)) + kRejoinTurn;
    }
}

}  // namespace pipfort
