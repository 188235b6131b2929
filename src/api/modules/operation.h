// How the modules send operations and raise pushes. A module names the keys of a reply; the types of its
// callback's parameters decide how each is read. For the modules' source files.
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <type_traits>

#include "api/field_reading.h"
#include "api/modules/api_module.h"

namespace pipfort {

enum class Channel {
    Session,  // The main or a room connection: the type under "messageType", the fields at the top level.
    Service,  // The type under "t", and every reply field but "errorCode" under "data".
};

// A reply key under which each record arrives as JSON text.
struct JsonText {
    const char* key;
};

// One answer or push.
class Reply {
public:
    Reply(Channel channel, Record message);

    // Empty for no message.
    const std::string& Type() const { return _type; }

    template <class T>
    T Read(const char* key) const {
        return ReadLenient<T>(Field(key), key);
    }
    template <class T>
    T Read(JsonText text) const {
        const Value parsed = kIsVector<T> ? ParseEach(text.key) : Parse(Field(text.key), text.key);
        return ReadLenient<T>(parsed, text.key);
    }

    // Lists are read even when nobody listens, so a malformed message is the same failure either way.
    template <class... Args, class... Keys>
    void Deliver(const std::function<void(Args...)>& receiver, Keys... keys) const {
        if (receiver) {
            receiver(Read<std::decay_t<Args>>(keys)...);
        } else {
            (CheckList<std::decay_t<Args>>(keys), ...);
        }
    }

    // Raises the event when this is a push of that type.
    template <class... Args, class... Keys>
    void Raise(std::string_view type, const Event<Args...>& event, Keys... keys) const {
        if (_type != type) return;
        std::function<void(Args...)> receiver;
        if (!event.IsEmpty()) receiver = [&event](Args... args) { event.Raise(args...); };
        Deliver(receiver, keys...);
    }

private:
    template <class T, class Key>
    void CheckList([[maybe_unused]] Key key) const {
        if constexpr (kIsVector<T>) Read<T>(key);
    }

    const Value& Field(std::string_view key) const;
    Value ParseEach(std::string_view key) const;
    static Value Parse(const Value& text, std::string_view key);

    Channel _channel;
    Record _message;
    std::string _type;
};

// One request, built in the order of its keys.
class Operation {
public:
    using Fields = std::initializer_list<ExpandoObject::Entry>;

    static Operation OnSession(ParloApiBase& api, std::string_view type, Fields fields = {});
    static Operation OnService(ParloApiBase& api, std::string_view type, Fields fields = {});
    // One of the actions that share a message type; its name goes last.
    static Operation Action(ParloApiBase& api, std::string_view type, std::string_view actionID,
                            Fields fields);

    // Adds those of the fields that are not 0, false or null.
    Operation& WithOptional(Fields fields);

    // `keys` names the reply field of each of the callback's parameters.
    template <class... Args, class... Keys>
    bool Send(std::function<void(Args...)> callback, Keys... keys) const {
        return SendAndHandle([callback = std::move(callback), keys...](const Reply& reply) {
            reply.Deliver(callback, keys...);
        });
    }
    bool Send(ErrorCodeCallback callback) const;
    bool SendAndHandle(std::function<void(const Reply&)> handler) const;

    // The request as it is sent.
    const Record& Message() const { return _request; }

private:
    Operation(ParloApiBase& api, Channel channel, std::string_view type, Fields fields);

    ParloApiBase& _api;
    Channel _channel;
    Record _request;
};

// Hands every message of the channel to `handler`, for as long as the module lives.
void ListenForPushes(ParloApiBase& api, Channel channel, const ApiModule& module,
                     std::function<void(const Reply&)> handler);

}  // namespace pipfort
