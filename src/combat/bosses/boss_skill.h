// The frame of every boss skill. The master client counts down to each cast; the boss then halts, a clip
// plays on both clients, and the skill takes effect at the clip's cast frame. The other client gets the
// counters with the mob sync, in case it becomes the master.
#pragma once

#include <string>

#include "app/bus/subscriptions.h"
#include "engine/scene/component.h"

namespace pipfort {

class AnimationEventActions;
class Mob;
struct ParloTableBossSkillsItem;
struct SkillModel;

class BossSkill : public Component {
public:
    // `skillStringId` names the skill's row of the boss-skills table.
    BossSkill(Object& owner, Mob& mob, std::string skillStringId)
        : Component(owner), _mob(mob), _skillStringId(std::move(skillStringId)) {}

    void Init(const ParloTableBossSkillsItem& row);
    void RecoverState(float delay, float cd, bool casted);

    float CurrentDelay() const { return _currentDelay; }
    float CurrentCooldown() const { return _currentCooldown; }
    bool Casted() const { return _casted; }
    int BossId() const;

protected:
    // Seconds from the start of a cast to its effect.
    static constexpr float kCastFrame = 0.8f;

    // The skill's effect, on the master.
    virtual void Cast() {}
    // The cast frame, on both clients.
    virtual void OnCastSkill();
    // In each of the boss's lives, once the mob has been set up.
    virtual void OnFirstFrame() {}
    virtual void StartAnim();
    virtual void RecoverSpeed();
    virtual AnimationEventActions& AddCastClip();
    void OnDisable() override;

    // Addresses the boss on the other client.
    SkillModel BossAddress(float value = 0) const;

    Mob& _mob;
    // Made at the first cast.
    Ref<Object> _skillEffect;
    float _param1 = 0;
    float _param2 = 0;
    float _currentCooldown = 0;
    // The skill has its row, for this life of the boss.
    bool _isReady = false;

private:
    void OnEnable() override;
    void Update() override;
    void GameOver() { _isGameOver = true; }
    void OnBossSkillUse(const SkillModel& skill);
    void ShowCast();
    void SetTimers(float delay, float cd, bool casted);
    Routine RecoverStateRoutine(float delay, float cd, bool casted);

    const std::string _skillStringId;
    Subscriptions _subscriptions;
    // 0: the skill is cast only once.
    float _cooldown = 0;
    float _currentDelay = 0;
    bool _casted = false;
    bool _isFirstFrame = false;
    bool _isGameOver = false;
    bool _justCreated = true;
};

}  // namespace pipfort
