// Bus subscriptions that end together, so that each is written once.
//
//     _subscriptions.Add<EventMessage::GameOver>(this, &MobService::OnGameOver);   // in the constructor
//     _subscriptions.Clear();                                                      // in Dispose
#pragma once

#include <concepts>
#include <functional>
#include <source_location>
#include <utility>
#include <vector>

#include "app/bus/event_controller.h"

namespace pipfort {

class Subscriptions {
public:
    // Takes what EventController::AddListener takes, and is refused here, at the call, when that would be.
    template <EventMessage Message, class Owner, class Base, class... Params>
    requires std::derived_from<Owner, Base> && CarriedBy<Message, Params...>
    void Add(Owner* owner, void (Base::*handler)(Params...),
             std::source_location where = std::source_location::current()) {
        EventController::AddListener<Message>(owner, handler, where);
        _removals.emplace_back([=] { EventController::RemoveListener<Message>(owner, handler); });
    }

    bool IsEmpty() const { return _removals.empty(); }

    void Clear() {
        for (const auto& remove : std::exchange(_removals, {})) remove();
    }

private:
    std::vector<std::function<void()>> _removals;
};

}  // namespace pipfort
