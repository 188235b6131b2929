// The process-wide event bus. A listener is an owner and one of its member functions; a raise calls the
// listeners at once, in the order of their subscription, and skips those whose owner has died. What a value
// carries is declared once, in event_message.h, and the compiler holds every raise and listener to it:
//
//     EventController::AddListener<EventMessage::Pause>(this, &Tower::OnPause);
//     EventController::Invoke<EventMessage::Pause>(true);
#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <functional>
#include <source_location>
#include <tuple>
#include <type_traits>
#include <typeinfo>

#include "app/bus/event_message.h"
#include "engine/base/ref.h"

namespace pipfort {

// True when values of these types may stand for what the message carries.
template <EventMessage Message, class... Given>
concept CarriedBy =
    (std::same_as<std::tuple<std::remove_cvref_t<Given>...>, typename EventArguments<Message>::Types>);

class EventController {
public:
    // The log names a handler by its type and the place of its subscription, `where`.
    template <EventMessage Message, class Owner, class Base, class... Params>
    requires std::derived_from<Owner, Base> && CarriedBy<Message, Params...>
    static void AddListener(Owner* owner, void (Base::*handler)(Params...),
                            std::source_location where = std::source_location::current()) {
        Add(Message, MakeListener<typename EventArguments<Message>::Packed>(owner, handler, where), *owner);
    }
    template <EventMessage Message, class Owner, class Base, class... Params>
    requires std::derived_from<Owner, Base> && CarriedBy<Message, Params...>
    static void RemoveListener(Owner* owner, void (Base::*handler)(Params...)) {
        Remove(Message, MakeListener<typename EventArguments<Message>::Packed>(owner, handler, {}));
    }
    // Hears the next raise of the value, and no other. Each call is a listener of its own.
    template <EventMessage Message>
    requires CarriedBy<Message>
    static void AddOneShotListener(const Tracked* owner, std::function<void()> handler,
                                   std::source_location where = std::source_location::current()) {
        AddOneShot(Message, owner, std::move(handler), where);
    }

    // A listener's failure ends the raise. It is logged for up to two arguments, and passed on for more.
    template <EventMessage Message, class... Args>
    requires CarriedBy<Message, Args...>
    static void Invoke(const Args&... arguments) {
        static_assert(sizeof...(Args) <= 5);
        const typename EventArguments<Message>::Packed packed(arguments...);
        Raise(Message, sizeof...(Args), &packed);
    }

    static void RemoveAll();
    // Takes away, with a log line each, what a released service or a destroyed component left subscribed.
    static void CheckSubscriber(const Tracked& owner);
    static void CheckComponentSubscribers();

    struct Listener {
        using Identity = std::array<std::uintptr_t, 2>;

        Lifetime owner;
        Identity identity;  // The bits of the member function pointer.
        const std::type_info* handlerType;
        std::function<void(const void*)> call;
        // A member function pointer keeps no name, but the line that subscribed it names it.
        std::source_location where;
    };

private:
    template <class Packed, class Owner, class Base, class... Params>
    static Listener MakeListener(Owner* owner, void (Base::*handler)(Params...), std::source_location where) {
        auto call = [owner, handler](const void* packed) {
            std::apply([&](const auto&... arguments) { (owner->*handler)(arguments...); },
                       *static_cast<const Packed*>(packed));
        };
        return {owner->Life(), std::bit_cast<Listener::Identity>(handler), &typeid(handler), call, where};
    }

    static void AddOneShot(EventMessage message, const Tracked* owner, std::function<void()> handler,
                           std::source_location where);
    static void Add(EventMessage message, Listener listener, const Tracked& owner);
    static void Remove(EventMessage message, const Listener& listener);
    static void Raise(EventMessage message, std::size_t argumentCount, const void* packed);
};

}  // namespace pipfort
