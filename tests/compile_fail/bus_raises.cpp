// Raises and listeners that the bus must take or refuse at compile time. Exactly one of the cases is
// compiled at a time, by its name; `RIGHT` holds the forms that must compile.
#include <string>

#include "app/bus/event_controller.h"
#include "app/bus/subscriptions.h"

namespace pipfort {

struct Ear : Tracked {
    void Hear() {}
    void HearFlag(bool) {}
    void HearNumber(int) {}
    void HearText(const std::string&) {}
};

void Cases(Ear& ear, Subscriptions& subscriptions) {
#if defined(RIGHT)
    EventController::Invoke<EventMessage::Pause>(true);
    EventController::AddListener<EventMessage::Pause>(&ear, &Ear::HearFlag);
    subscriptions.Add<EventMessage::OnValueChange>(&ear, &Ear::HearText);
    EventController::Invoke(BareEvent::Of<EventMessage::SpeedAura>());
    EventController::RemoveListener<EventMessage::Pause>(&ear, &Ear::HearFlag);
    EventController::AddOneShotListener<EventMessage::GameOver>(&ear, [] {});
#elif defined(RAISE_OF_ANOTHER_TYPE)
    EventController::Invoke<EventMessage::Pause>(1);
#elif defined(RAISE_WITH_AN_ARGUMENT_TOO_MANY)
    EventController::Invoke<EventMessage::GameOver>(true);
#elif defined(LISTENER_OF_ANOTHER_TYPE)
    EventController::AddListener<EventMessage::Pause>(&ear, &Ear::HearNumber);
#elif defined(SUBSCRIPTION_WITHOUT_THE_ARGUMENT)
    subscriptions.Add<EventMessage::OnValueChange>(&ear, &Ear::Hear);
#elif defined(REMOVAL_OF_ANOTHER_TYPE)
    EventController::RemoveListener<EventMessage::Pause>(&ear, &Ear::HearNumber);
#elif defined(ONE_SHOT_ON_A_MESSAGE_THAT_CARRIES_SOMETHING)
    EventController::AddOneShotListener<EventMessage::Pause>(&ear, [] {});
#elif defined(BARE_EVENT_THAT_CARRIES_SOMETHING)
    EventController::Invoke(BareEvent::Of<EventMessage::Pause>());
#endif
}

}  // namespace pipfort
