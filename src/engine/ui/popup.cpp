/*
 * Takes a popup from made through showing and shown to hiding, and destroys its object once
 * hidden. Show and Hide only change the state and tell the view; Update then moves the progress
 * between 0 and 1 and raises the event when showing is done. PopupManager makes the object from
 * its template.
 */
#include "engine/ui/popup.h"

#include "engine/runtime/time.h"
#include "engine/scene/scene_tree.h"

namespace pipfort {

Popup::Popup(Object& owner) : Widget(owner) {
    owner.cue.Subscribe(this, &Popup::SendEvent);
}

void Popup::Show() {
    if (_state != State::Made) return;
    _state = State::Showing;
    Owner().SetBlocksInput(Read<bool>("modal"));
    Owner().Set("shown", true);
}

void Popup::Hide() {
    // Also works before Show: the progress is still 0, so the next Update destroys the popup.
    if (std::exchange(_state, State::Hiding) == State::Hiding) return;
    Owner().Set("hiding", true);
    hiding.Raise();
}

void Popup::Update() {
    switch (_state) {
        case State::Made: break;
        case State::Showing:
            if (!MoveProgress(1, Read<float>("showSeconds"))) break;
            // Set before the event, so that a listener's call of Hide is not overwritten.
            _state = State::Shown;
            shown.Raise();
            break;
        case State::Shown: {
            const float limit = Read<float>("autoHideSeconds");
            _secondsShown += Time::Delta();
            // A limit of 0 or less leaves the popup open.
            if (limit > 0 && _secondsShown >= limit) Hide();
            break;
        }
        case State::Hiding:
            if (MoveProgress(0, Read<float>("hideSeconds"))) Owner().Destroy();
            break;
    }
}

bool Popup::MoveProgress(float target, float seconds) {
    // The seconds are for the whole way: at 0.25 seconds, a frame of 0.05 moves 0.2. Hiding from
    // halfway takes half the time.
    const float step = seconds > 0 ? Time::Delta() / seconds : 1;
    _progress += std::clamp(target - _progress, -step, step);
    const bool arrived = std::abs(target - _progress) < 1e-4f;
    if (arrived) _progress = target;
    Owner().Set("progress", _progress);
    return arrived;
}

void PopupManager::KeepReady(const std::string& name) {
    if (ViewFactory* views = SceneTree::Get().views) views->KeepReady("popups/" + name);
}

Popup& PopupManager::Create(const std::string& name, const std::function<void(Object&)>& addComponents) {
    Popup* popup = nullptr;
    Object::Instantiate({name, "popups/" + name, [&](Object& root) {
                             popup = root.Get<Popup>();
                             if (!popup) throw std::logic_error("the root of " + name + " is no PopupWidget");
                             root.SetLayer(Layer::Popups);
                             if (addComponents) addComponents(root);
                         }});
    return *popup;
}

}  // namespace pipfort
