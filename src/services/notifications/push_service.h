// Starts the push service, so that what the server pushes reaches the device.
#pragma once

#include "app/build_settings.h"
#include "app/container/disposable.h"
#include "platform/facility.h"
#include "platform/notifications.h"

namespace pipfort {

class PushService final : public IDisposable {
public:
    PushService() {
        auto& push = platform::Get<platform::PushNotifications>();
        push.Start(kBuildSettings.pushAppId, [] {});
        push.FinishStart();
        push.ShowInFrontAsNotifications();
    }

    void Dispose() override {}
};

}  // namespace pipfort
