// A burst of small pictures (ParticlesWidget.qml) that scatter, or fly to a target.
#pragma once

#include "engine/ui/widget.h"

namespace pipfort {

class Particles : public Widget {
public:
    using Widget::Widget;

    // Starts over when it is already playing.
    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }
    // Seconds until the first particle arrives or fades.
    float Duration() const { return Read<float>("duration"); }

    // Followed while it moves. Without one the particles scatter.
    void SetTarget(const Ref<Object>& target) { _target = target; }
    const Ref<Object>& Target() const { return _target; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Show();

    Ref<Object> _target;
    float _age = 0;
    bool _playing = false;
};

}  // namespace pipfort
