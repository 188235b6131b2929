/*
 * Counts a burst's age up each frame and writes it, with the target's place, to the view, until
 * the burst ends or starts over.
 */
#include "engine/ui/particles.h"

#include "engine/runtime/time.h"

namespace pipfort {

void Particles::Play() {
    _age = 0;
    _playing = true;
    Show();
    Owner().Set("playing", true);
}

void Particles::Stop() {
    if (std::exchange(_playing, false)) Owner().Set("playing", false);
}

void Particles::OnEnable() {
    if (Read<bool>("playOnEnable")) Play();
}

void Particles::OnDisable() {
    Stop();
}

void Particles::Update() {
    if (!_playing) return;
    _age += Time::Delta();
    // Runs on past the first particle's arrival by the stagger: duration 1 and stagger 0.5 end at
    // 1.5 seconds.
    if (_age >= Duration() + Read<float>("stagger")) {
        if (!Read<bool>("loops")) return Stop();
        _age = 0;
    }
    Show();
}

void Particles::Show() {
    Owner().Set("hasTarget", static_cast<bool>(_target));
    if (_target) Owner().Set("target", Owner().FromCanvas(_target->Position()));
    Owner().Set("age", _age);
}

}  // namespace pipfort
