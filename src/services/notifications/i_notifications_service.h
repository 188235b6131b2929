// The reminders that the device shows while the game is in the background.
#pragma once

#include <string>

#include "app/container/disposable.h"

namespace pipfort {

class INotificationsService : public IDisposable {
public:
    // Does nothing while notifications are switched off.
    virtual void CreateNotification(double delaySeconds, const std::string& title,
                                    const std::string& bodyKey) = 0;
    // Sets the service up at the first call; later calls do nothing.
    virtual void InitNotifications() = 0;
};

}  // namespace pipfort
