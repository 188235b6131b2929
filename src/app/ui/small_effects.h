// Small behaviours that keep effects lively.
#pragma once

#include "engine/scene/component.h"

namespace pipfort {

class Animator;

// Starts the object's animator at a random point, so that many copies do not move in step. Add it after the
// animator.
class MicroAnimationRandomizer : public Component {
public:
    using Component::Component;

private:
    void OnEnable() override;

    Ref<Animator> _animator;
};

// Spins the object about its vertical axis, which on a flat screen narrows and mirrors it.
class Rotate : public Component {
public:
    using Component::Component;

private:
    void OnStart() override { _fullWidth = Owner().Scale().x; }
    void Update() override;

    float _fullWidth = 1;
    float _angle = 0;
};

// Gives each explosion a turn of its own.
class ExplosionRotator : public Component {
public:
    using Component::Component;

private:
    void OnStart() override;
};

// Drives the `_DissolveAmount` property of `material`'s item. The key T dissolves it, and Y brings it back.
class DissolveEffect : public Component {
public:
    using Component::Component;

    Ref<Object> material = Owner();
    float dissolveAmount = 0;
    bool isDissolving = false;

private:
    void OnCreate() override;
    void Update() override;
    void OnKey(char key);
};

}  // namespace pipfort
