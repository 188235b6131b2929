// What the modules of the API facades share. An operation returns false when no request could be made, and
// then never calls back. Otherwise its callback, which may be empty, runs at most once: with the answer, or
// with a local error code and every other argument at zero.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/value.h"
#include "engine/base/event.h"
#include "net/answer.h"

namespace pipfort {

class ParloApiBase;

inline constexpr std::string_view kErrorCodeNotEnoughMoney = "notEnoughMoney";

// The callback of every operation whose reply is its error code alone.
using ErrorCodeCallback = std::function<void(const std::string& errorCode)>;

// A request field that is left out when it has no value; an empty text is sent.
using OptionalText = std::optional<std::string>;

// The event of a push, by the type of its handlers.
template <class Handler>
class PushEvent;
template <class... Args>
class PushEvent<std::function<void(Args...)>> : public Event<Args...> {};

class ApiModule : public Tracked {
public:
    explicit ApiModule(ParloApiBase& api) : _api(api) {}

protected:
    ParloApiBase& _api;
};

}  // namespace pipfort
