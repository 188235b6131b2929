// Raises and listeners that the bus must take or refuse at compile time. Exactly one of the cases is
// compiled at a time, by its name; `RIGHT` holds the forms that must compile. The line after a case's name
// is the one that its first error must name.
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

struct Stranger : Tracked {
    void HearText(const std::string&) {}
};

void Cases(Ear& ear, Subscriptions& subscriptions) {
#if defined(RIGHT)
    EventController::Invoke<EventMessage::Pause>(true);
    EventController::AddListener<EventMessage::Pause>(&ear, &Ear::HearFlag);
    subscriptions.Add<EventMessage::OnValueChange>(&ear, &Ear::HearText);
    EventController::RemoveListener<EventMessage::Pause>(&ear, &Ear::HearFlag);
#elif defined(RAISE_OF_ANOTHER_TYPE)
    EventController::Invoke<EventMessage::Pause>(1);
#elif defined(RAISE_WITH_AN_ARGUMENT_TOO_MANY)
    EventController::Invoke<EventMessage::GameOver>(true);
#elif defined(LISTENER_OF_ANOTHER_TYPE)
    EventController::AddListener<EventMessage::Pause>(&ear, &Ear::HearNumber);
#elif defined(REMOVAL_OF_ANOTHER_TYPE)
    EventController::RemoveListener<EventMessage::Pause>(&ear, &Ear::HearNumber);
#elif defined(SUBSCRIPTION_WITHOUT_THE_ARGUMENT)
    subscriptions.Add<EventMessage::OnValueChange>(&ear, &Ear::Hear);
#elif defined(SUBSCRIPTION_OF_ANOTHER_TYPE)
    subscriptions.Add<EventMessage::Pause>(&ear, &Ear::HearText);
#elif defined(SUBSCRIPTION_OF_ANOTHER_OWNERS_HANDLER)
    subscriptions.Add<EventMessage::OnValueChange>(&ear, &Stranger::HearText);
#endif
}

}  // namespace pipfort
