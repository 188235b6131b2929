/*
 * Changes how some towers load, time and aim their shots. Air and solar towers remember the last
 * target's id and count shots at it, the one to shorten the interval and the other to charge its
 * bullets. Gun towers spread their shots over the leading mobs until the top grade. Solar and
 * hurricane towers also listen for state events, and pick out those of their own die by slot and
 * side.
 */
#include "combat/towers/shooting_towers.h"

#include "battle/board/dice_slot.h"
#include "battle/dice/dice.h"
#include "battle/field_layout.h"
#include "battle/game_controller.h"
#include "battle/game_scene_manager.h"
#include "combat/hits.h"
#include "combat/projectiles/damage_bullets.h"
#include "combat/skills/timed_skills.h"

namespace pipfort {

void AirTower::SetAttackSpeed() {
    attackSpeed = dice->AttackSpeed();
    // The exchange stores the new id and compares the old one in a single step. A new target
    // starts again at the die's plain interval.
    if (std::exchange(_lastTargetID, dice->targetID) != dice->targetID) {
        _speedStackCounter = 0;
        return;
    }
    // The counter is raised after use, so the first call for an unchanged target still cuts
    // nothing. At a share of 0.1 the next calls cut 0.1, 0.2 and so on.
    const float cut = dice->Effect1() / kPercent * static_cast<float>(_speedStackCounter++);
    // Effect3 is the shortest interval allowed. It also holds when the cut passes 1 and the
    // product turns negative.
    attackSpeed = std::max(dice->Effect3(), attackSpeed * (1 - cut));
}

void GunTower::OnStart() {
    if (dice->CurrentGrade() < kMaxDiceGrade) return SetAttackSpeed();
    Tower::OnStart();
    // One die at the top grade turns the aim of all its side's gun dice, for the rest of the match.
    constexpr auto aim = DiceAttackTargetType::random;
    // Sets the aim for the deck, while the loop below changes the gun dice that already stand on
    // the board.
    GameController::SetDeckAim(dice->isPlayer, dice->Type(), aim);
    dice->SetAttackTargetType(aim);
    for (const Ref<Dice>& other : DiceOn(GameSceneManager::Instance()->Field(dice->isPlayer))) {
        if (other->Type() == dice->Type()) other->SetAttackTargetType(aim);
    }
}

void GunTower::Load(DiceBullet& bullet) {
    // At the top grade no mob is named here, which leaves the aim set in OnStart to decide.
    bullet.Init(*dice, IsCriticalHit, dice->CurrentGrade() < kMaxDiceGrade ? GetTarget() : nullptr);
}

// Chosen at the shot, and by each client among its own mobs, as the remote call names no target.
Mob* GunTower::GetTarget() const {
    // Takes the last of the ID + 1 leading mobs: ID 0 gets the first and ID 2 the third, or the
    // second if only two are there. With no mobs the result is null.
    const LeadingMobs mobs(dice->isPlayer, field::kLaneJoinDistance, ID + 1);
    return mobs.Count() > 0 ? &mobs[mobs.Count() - 1] : nullptr;
}

void SolarTower::OnEnable() {
    Tower::OnEnable();
    _subscriptions.Add<EventMessage::SendSolarTower>(this, &SolarTower::OnSolarStateChanged);
}

void SolarTower::Fire() {
    if (!dice->target) return;
    // Has to happen before the base fires, so that a bullet for a new target is charged with a
    // count of 0.
    if (std::exchange(_lastTargetID, dice->targetID) != dice->targetID) _damageStackCounter = 0;
    Tower::Fire();
}

void SolarTower::Load(DiceBullet& bullet) {
    Tower::Load(bullet);
    // The bullet gets the count before it is raised: 0, 1, 2 for the first three. The cast to a
    // reference throws if the bullet is of another type.
    dynamic_cast<SolarBullet&>(bullet).Charge(_isSolarActive, _damageStackCounter++);
}

void SolarTower::SetAttackSpeed() {
    // While active the interval is divided by the effect's ratio, so a ratio of 2 halves it.
    attackSpeed = dice->AttackSpeed() / (_isSolarActive ? dice->Effect5() / kPercent : 1);
}

void SolarTower::OnSolarStateChanged(int slotIndex, bool isSolarActive, bool isPlayer) {
    if (dice->IsAt(slotIndex, isPlayer)) _isSolarActive = isSolarActive;
}

void HurricaneTower::OnEnable() {
    Tower::OnEnable();
    _subscriptions.Add<EventMessage::SendHurricaneTower>(this, &HurricaneTower::OnHurricane);
}

void HurricaneTower::Load(DiceBullet& bullet) {
    bullet.Init(*dice, IsCriticalHit || _isHurricaneCrit, nullptr);
}

void HurricaneTower::OnHurricane(int slotIndex, int stage, bool isPlayer) {
    // Any other stage clears the flag, so the certain critical hits end with the storm.
    if (dice->IsAt(slotIndex, isPlayer)) _isHurricaneCrit = stage == DiceHurricaneSkill::kStorm;
}

}  // namespace pipfort
