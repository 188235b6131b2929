// The server layer's own analytics: it logs each milestone, and hands it to a tracker once per frame when one
// is ready. The game's analytics service is separate. Properties never hold credentials.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/value.h"
#include "engine/scene/component.h"

namespace pipfort {

class IAnalyticsTracker;

class Analytics : public Component {
public:
    static constexpr auto EVENT_COMMUNICATOR_CONNECTED = "Parlo - Communicator Connected";
    static constexpr auto EVENT_COMMUNICATOR_DISCONNECTED = "Parlo - Communicator Disconnected";
    static constexpr auto EVENT_ROOM_COMMUNICATOR_CONNECTED = "Parlo - Room Communicator Connected";
    static constexpr auto EVENT_ROOM_COMMUNICATOR_DISCONNECTED = "Parlo - Room Communicator Disconnected";
    static constexpr auto EVENT_ACCOUNT_REGISTERED = "Parlo - Account registered";
    static constexpr auto EVENT_ACCOUNT_REGISTERATION_FAILED = "Parlo - Account registeration failed";
    static constexpr auto EVENT_LOGIN_REQUEST_SENT = "Parlo - Login request sent";
    static constexpr auto EVENT_LOGIN_RESPONSE_RECEIVED = "Parlo - Login response received";
    static constexpr auto EVENT_AUTH_LOGIN_REQUEST_SENT = "Parlo - Auth Login request sent";
    static constexpr auto EVENT_AUTH_LOGIN_RESPONSE_RECEIVED = "Parlo - Auth Login response received";
    static constexpr auto EVENT_SINGLE_REQUEST_CLIENT_CONNECTED = "Parlo - SingleRequestClient Connected";
    static constexpr auto EVENT_SINGLE_REQUEST_CLIENT_DISCONNECTED =
        "Parlo - SingleRequestClient Disconnected";
    static constexpr auto EVENT_SINGLE_REQUEST_RESPONSE = "Parlo - SingleRequestClient Response";

    // The facade's switch; it hides the component's own.
    static inline bool IsEnabled = true;

    using Component::Component;

    static Analytics& GetInstance();
    static void SetTracker(std::shared_ptr<IAnalyticsTracker> tracker);
    // Also hands over a waiting user id.
    static bool CheckReady();

    // The id waits for a ready tracker; properties and events do not.
    static void SetUserId(std::string userId);
    static void SetUserProperty(const std::string& name, const Value& value);
    static void TrackEvent(const std::string& name, const Record& properties);
    static void TrackEvent(const std::string& name, const std::string& property, const Value& value);
    static void TrackEvent(const std::string& name, const Value& value);

private:
    void Update() override;
    void EnqueueEvent(const std::string& name, const Record& properties);

    std::vector<std::pair<std::string, Record>> _queue;
};

}  // namespace pipfort
