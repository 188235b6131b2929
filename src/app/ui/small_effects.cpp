/*
 * Animates single objects through small independent behaviours. Rotate and DissolveEffect advance
 * by frame time in Update, while the other two make one random choice when they start or are
 * enabled.
 */
#include "app/ui/small_effects.h"

#include "engine/motion/animator.h"
#include "engine/runtime/random.h"
#include "engine/runtime/time.h"
#include "engine/ui/pointer.h"

namespace pipfort {
namespace {

constexpr int kFullTurn = 360;
constexpr float kSpinDegreesPerSecond = 100;

}  // namespace

void MicroAnimationRandomizer::OnEnable() {
    if (!_animator) _animator = Owner().Get<Animator>();
    if (_animator) _animator->Play(_animator->CurrentClip(), Random::Range(0.0f, 1.0f));
}

void Rotate::Update() {
    _angle = std::fmod(_angle + kSpinDegreesPerSecond * Time::Delta(), float{kFullTurn});
    // At 60 degrees the cosine halves the width; past 90 it turns negative, which mirrors the
    // object.
    Owner().SetScale({_fullWidth * std::cos(_angle / kDegreesPerRadian), Owner().Scale().y});
}

void ExplosionRotator::OnStart() {
    Owner().SetRotation(Owner().Rotation() + static_cast<float>(Random::Range(0, kFullTurn)));
}

void DissolveEffect::OnCreate() {
    Input::KeyPressed().Subscribe(this, &DissolveEffect::OnKey);
}

void DissolveEffect::Update() {
    // The amount moves by one per second, so reversing midway continues from the current value
    // without a jump.
    dissolveAmount = Clamp01(dissolveAmount + (isDissolving ? Time::Delta() : -Time::Delta()));
    material->Set("_DissolveAmount", dissolveAmount);
}

void DissolveEffect::OnKey(char key) {
    if (IsActiveAndEnabled() && (key == 'T' || key == 'Y')) isDissolving = key == 'T';
}

}  // namespace pipfort
