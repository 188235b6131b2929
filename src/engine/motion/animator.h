// Timelines whose events bear rules, and so run in C++ whether or not anything is drawn. The look is the
// view's business: an item that declares `property string clipName` or `property real clipProgress` (0..1)
// has them kept up to date.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace pipfort {

struct ClipEvent {
    float time;
    std::string name;
};

struct Clip {
    std::string name;
    float length = 1;
    std::vector<ClipEvent> events;  // In the order of their times.
    bool loops = false;
    std::string next;  // Played when this one ends.
};

class Animator : public Component {
public:
    // The first clip plays from its start whenever the animator is enabled.
    Animator(Object& owner, std::vector<Clip> clips);

    // Throws for an unknown clip. Events before `progress` are skipped.
    void Play(const std::string& clip, float progress = 0);
    const std::string& CurrentClip() const { return _clips[_current].name; }
    bool IsPlaying() const { return _playing; }

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    // Parameters, for whoever picks the next clip.
    bool GetBool(const std::string& name) const;
    void SetBool(const std::string& name, bool value) { _flags[name] = value; }

    Event<const std::string&> fired;
    // With the name of a clip that does not loop, before its `next` begins.
    Event<const std::string&> finished;

private:
    friend class Engine;

    static void AdvanceAll();
    void OnEnable() override;
    void Advance(float seconds);
    void ShowProgress();

    std::vector<Clip> _clips;
    std::map<std::string, bool> _flags;
    std::size_t _current = 0;
    std::size_t _nextEvent = 0;
    unsigned _playCount = 0;
    float _time = 0;
    float _speed = 1;
    bool _playing = false;
    bool _listed = false;
    bool _showsProgress = false;
};

}  // namespace pipfort
