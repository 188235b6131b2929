// One shot: it homes on its mob, hits, and goes back to the pool. It flies on both clients, but only the
// master's hits take hit points, so whatever must happen once is rolled there and announced to the other.
#pragma once

#include <memory>

#include "app/bus/subscriptions.h"
#include "battle/dice/dice_stats.h"
#include "engine/scene/component.h"

namespace pipfort {

class Dice;
class Mob;

class DiceBullet : public Component {
public:
    DiceBullet(Object& owner, DiceType type);

    // Without a `target` it takes the die's.
    virtual void Init(const Dice& dice, bool isCriticalHit, Mob* target);
    void Launch(Vec2 from);

    const DiceType bulletType;

protected:
    void Update() override;
    // One frame of the flight, unless the match is paused.
    virtual void Fly();
    // One frame after the hit, for a projectile that stays out for what follows it.
    virtual void Follow();

    // The hit, in this order. The first is the effect; here, the roll of a killer aura.
    virtual void OnDamage();
    virtual void SendDamage() { Deal(_damage); }
    virtual void OnDamageDone() { Restore(); }

    // Back to the pool; once the match is over it stays where it is.
    virtual void Restore();

    void Depart(Vec2 from, Vec2 towards);
    // True once it is within `reach` of the point.
    bool Approach(Vec2 point, float reach);
    void HideBody() { Owner().SetAlpha(0); }

    // To the target, as this shot's own hit.
    void Deal(float amount) const;
    // To any other mob: never critical.
    void DealTo(Mob& mob, float amount) const;
    // To the mobs around it but the target: those of the die's side, or with `hitsBothSides` all.
    void Splash(float radius, float amount, bool hitsBothSides) const;
    // On the master, marks a common mob for death `chance` times in a hundred.
    void RollDeath(float chance) const;
    bool IsHypnotized() const { return _dice->modifiers.isHypnotized; }

    // Of the die that fired it, which may be gone by the hit.
    std::shared_ptr<const DiceStats> _dice;
    Ref<Mob> _target;
    // In world units.
    Vec2 _position;
    float _damage = 0;
    bool _isCriticalHit = false;
    bool _isDamageDone = false;
    bool _isGameOver = false;

private:
    void OnStart() override;
    void OnDestroy() override { _subscriptions.Clear(); }
    void GameOver() { _isGameOver = true; }
    void Pause(bool isPaused) { _isPaused = isPaused; }

    Subscriptions _subscriptions;
    int _targetID = 0;
    float _speed = 0;
    bool _isPaused = false;
};

}  // namespace pipfort
