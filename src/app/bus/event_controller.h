// The process-wide event bus. A listener is an owner and one of its member functions; a raise calls the
// listeners at once, in the order of their subscription, and skips those whose owner has died.
//
//     EventController::AddListener(EventMessage::Pause, this, &Tower::OnPause);
//     EventController::Invoke(EventMessage::Pause, true);
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <span>
#include <tuple>
#include <type_traits>
#include <typeinfo>

#include "app/bus/event_message.h"
#include "engine/base/ref.h"

namespace pipfort {

class EventController {
public:
    template <class Owner, class Base, class... Params>
    static void AddListener(EventMessage message, Owner* owner, void (Base::*handler)(Params...)) {
        Add(message, MakeListener(owner, handler), *owner);
    }
    template <class Owner, class Base, class... Params>
    static void RemoveListener(EventMessage message, Owner* owner, void (Base::*handler)(Params...)) {
        Remove(message, MakeListener(owner, handler));
    }
    // Hears the next raise of a value without arguments, and no other. Each call is a listener of its own.
    static void AddOneShotListener(EventMessage message, const Tracked* owner, std::function<void()> handler);

    // A listener's failure ends the raise. It is logged for up to two arguments, and passed on for more.
    template <class... Args>
    static void Invoke(EventMessage message, const Args&... arguments) {
        static_assert(sizeof...(Args) <= 5);
        static_assert(!(std::is_pointer_v<std::decay_t<Args>> || ...), "pass a Ref or a std::string");
        const std::tuple<const Args&...> packed(arguments...);
        const std::array<const std::type_info*, sizeof...(Args)> types{&typeid(Args)...};
        Raise(message, typeid(Signature<Args...>), types, &packed);
    }

    static void RemoveAll();
    // Takes away, with a log line each, what a released service or a destroyed component left subscribed.
    static void CheckSubscriber(const Tracked& owner);
    static void CheckComponentSubscribers();

    struct Listener {
        using Identity = std::array<std::uintptr_t, 2>;

        Lifetime owner;
        Identity identity;  // The bits of the member function pointer.
        const std::type_info* signature;
        const std::type_info* handlerType;
        std::function<void(const void*)> call;
    };

private:
    template <class... Args>
    struct Signature {};

    template <class Owner, class Base, class... Params>
    static Listener MakeListener(Owner* owner, void (Base::*handler)(Params...)) {
        using Packed = std::tuple<const std::remove_cvref_t<Params>&...>;
        auto call = [owner, handler](const void* packed) {
            std::apply([&](const auto&... arguments) { (owner->*handler)(arguments...); },
                       *static_cast<const Packed*>(packed));
        };
        return {owner->Life(), std::bit_cast<Listener::Identity>(handler),
                &typeid(Signature<std::remove_cvref_t<Params>...>), &typeid(handler), call};
    }

    static void Add(EventMessage message, Listener listener, const Tracked& owner);
    static void Remove(EventMessage message, const Listener& listener);
    static void Raise(EventMessage message, const std::type_info& signature,
                      std::span<const std::type_info* const> types, const void* packed);
};

}  // namespace pipfort
