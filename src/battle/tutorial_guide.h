// Leads the player through the first match: buy dice, merge two, power one up. While a step waits, the battle
// stands and only what the step is about lies above the dark overlay.
#pragma once

#include <string>

#include "app/bus/subscriptions.h"
#include "battle/i_game_scene_service.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace pipfort {

class Dice;

// While it is enabled, a touch on the overlay ends the step.
class TutorialOverlay final : public Component, public IPressHandler {
public:
    using Component::Component;

private:
    void OnPointerDown(const PointerEvent& event) override;
};

class TutorialGuide final : public Tracked {
public:
    void StartListening();
    void StopListening() { _subscriptions.Clear(); }

    int State() const { return _state; }
    // Does nothing once the tutorial is done.
    void Run(const std::string& step);

private:
    void OnDragging(Ref<Dice> dice);
    void OnOverlayTouched();

    Subscriptions _subscriptions;
    int _state = kTutorialBuying;
};

}  // namespace pipfort
