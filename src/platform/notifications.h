// Notifications that the device shows by itself at a set time, and those that a server pushes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/value.h"
#include "engine/base/event.h"

namespace pipfort::platform {

struct NotificationContent {
    std::string title;
    std::string body;
    Record userInfo;
    std::string category;
};

class LocalNotifications {
public:
    using Id = int;

    virtual ~LocalNotifications() = default;

    virtual bool IsRuntimeInitialized() const = 0;
    virtual void InitializeRuntime() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;

    virtual void ScheduleAfter(double seconds, const NotificationContent& content) = 0;
    virtual void ScheduleAt(std::int64_t utcSeconds, const NotificationContent& content) = 0;
    virtual void GetPending(std::function<void(const std::vector<Id>&)> done) = 0;
    virtual void CancelPending(Id id) = 0;
    virtual void ClearDelivered() = 0;

    Event<const NotificationContent&> opened;
    Event<const std::string&> pushTokenReceived;
};

class PushNotifications {
public:
    virtual ~PushNotifications() = default;

    virtual void Start(std::string_view applicationId, std::function<void()> onOpened) = 0;
    virtual void FinishStart() = 0;
    // Pushes that arrive while the game is in front are shown like any other.
    virtual void ShowInFrontAsNotifications() = 0;
};

}  // namespace pipfort::platform
