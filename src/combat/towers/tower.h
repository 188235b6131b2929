// The gun of one pip. The master client counts it down, aims it and rolls its critical hits, for both boards,
// and orders each shot with a remote call, so that both clients fly the same projectile.
#pragma once

#include "app/bus/subscriptions.h"
#include "engine/scene/component.h"

namespace pipfort {

namespace relay {
class NetworkView;
}

class Dice;
class DiceBullet;

class Tower : public Component {
public:
    using Component::Component;

    // Which pip of its die this is.
    int ID = 0;
    // The next shot is a critical hit.
    bool IsCriticalHit = false;
    Ref<Dice> dice;
    // How far along the lane a shell is to land; 0 while none is chosen.
    float targetPos = 0;
    // Seconds until it may fire.
    float attackSpeed = 0;

protected:
    static constexpr const char* kFireCall = "Fire";

    void OnEnable() override;
    void OnStart() override;

    // One frame on the master, while the match runs and the die is not silenced.
    virtual void Step();
    // On every client.
    virtual void Fire();
    // Gives the projectile of a shot what it is to know.
    virtual void Load(DiceBullet& bullet);
    virtual void SetAttackSpeed();

    // A remote call that reaches this pip on every client, here before it returns.
    void CallEverywhere(const char* name);
    // Its number within the die's view, where 0 is the die itself.
    std::uint8_t ViewPart() const { return static_cast<std::uint8_t>(ID + 1); }

    // Null when the pool has none to give.
    DiceBullet* TakeBullet() const;
    void DamageAnim();

    Subscriptions _subscriptions;
    Vec2 _startPos;
    bool _isCritChanceChecked = false;

private:
    void OnDisable() override { _subscriptions.Clear(); }
    void Update() final;
    void AdvancePunch();

    void GetCriticalHit(int diceIndex, int towerID, bool isPlayer);
    void GetTargetPos(float distance, int diceIndex, int towerID, bool isPlayer);
    void SetBulletStartPos() { _startPos = Owner().WorldPosition(); }
    void GameOver() { _isGameOver = true; }
    void Pause(bool isPaused) { _isPaused = isPaused; }

    Ref<relay::NetworkView> _relayView;
    float _punchSecondsLeft = 0;
    bool _isGameOver = false;
    bool _isPaused = false;
};

}  // namespace pipfort
