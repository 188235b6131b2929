/*
 * Steps the listed animators by game time and raises their clip events in order. Play picks a clip
 * and puts the animator in a shared list; AdvanceAll walks that list, and Advance moves the time,
 * raises the due events, then loops, stops or starts the next clip. Animators that stop or are
 * disabled drop out of the list until Play lists them again.
 */
#include "engine/motion/animator.h"

#include <fmt/format.h>

#include "engine/runtime/time.h"
#include "engine/scene/scene_tree.h"

namespace pipfort {
namespace {

std::vector<Ref<Animator>> playing;

}  // namespace

Animator::Animator(Object& owner, std::vector<Clip> clips) : Component(owner), _clips(std::move(clips)) {
    if (_clips.empty())
        throw std::invalid_argument(fmt::format("the animator of {} has no clip", owner.Path()));
    _showsProgress = owner.GetView() && owner.GetView()->Has("clipProgress");
}

void Animator::OnEnable() {
    Play(_clips.front().name);
}

void Animator::Play(const std::string& clip, float progress) {
    const auto found = std::ranges::find(_clips, clip, &Clip::name);
    if (found == _clips.end())
        throw std::invalid_argument(fmt::format("{} has no clip {}", Owner().Path(), clip));
    _current = found - _clips.begin();
    _time = progress * found->length;
    // Events strictly before the start time are skipped; one exactly on it still fires. With
    // length 2 and progress 0.5, an event at 0.5 is skipped and one at 1 fires at the next step.
    _nextEvent =
        std::ranges::count_if(found->events, [this](const ClipEvent& event) { return event.time < _time; });
    _playing = true;
    // Tells a running Advance that the clip was restarted, even if it is the same clip.
    ++_playCount;
    if (!std::exchange(_listed, true)) playing.emplace_back(this);

    if (View* view = Owner().GetView(); view && view->Has("clipName")) view->Set("clipName", clip);
    ShowProgress();
}

bool Animator::GetBool(const std::string& name) const {
    const auto found = _flags.find(name);
    return found != _flags.end() && found->second;
}

void Animator::ShowProgress() {
    const float length = _clips[_current].length;
    if (_showsProgress) Owner().Set("clipProgress", length > 0 ? Clamp01(_time / length) : 1.0f);
}

void Animator::Advance(float seconds) {
    const Clip& clip = _clips[_current];
    // A listener may start another clip, or disable or destroy the animator.
    const auto interrupted = [this, play = _playCount] {
        return play != _playCount || !IsActiveAndEnabled();
    };

    _time += seconds * _speed;
    ShowProgress();
    while (_nextEvent < clip.events.size() && clip.events[_nextEvent].time <= _time) {
        // The index moves on before the listeners run, so a Play among them sets it afresh.
        fired.Raise(clip.events[_nextEvent++].name);
        if (interrupted()) return;
    }
    if (_time < clip.length) return;

    if (clip.loops) {
        // Keeps the overshoot: 1.25 in a clip of length 1 becomes 0.25, and an event at 0.1 fires
        // at the next step. The guard avoids fmod by zero, which gives NaN.
        _time = clip.length > 0 ? std::fmod(_time, clip.length) : 0;
        _nextEvent = 0;
        return;
    }
    _playing = false;
    finished.Raise(clip.name);
    if (!interrupted() && !clip.next.empty()) Play(clip.next);
}

void Animator::AdvanceAll() {
    const auto moves = [](const Animator* animator) {
        return animator && animator->_playing && animator->IsActiveAndEnabled();
    };
    // Listeners may add to the list, so it is indexed, and newcomers wait for the next frame.
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
        Animator* animator = playing[i].Get();
        if (moves(animator)) RunHook(*animator, "Advance", [animator] { animator->Advance(Time::Delta()); });
    }
    std::erase_if(playing, [&](const Ref<Animator>& animator) {
        if (animator) animator->_listed = moves(animator.Get());
        return !animator || !animator->_listed;
    });
}

}  // namespace pipfort
