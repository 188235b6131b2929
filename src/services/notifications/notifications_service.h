// Schedules the whole set of reminders each time the game goes to the background, and clears it on the
// return.
#pragma once

#include <optional>

#include "api/profile/i_character_service.h"
#include "menu/shop/i_black_market_service.h"
#include "platform/notifications.h"
#include "services/notifications/i_notifications_service.h"

namespace pipfort {

// Declares a service built from two injected services, which it holds by reference along with the
// platform's notification facility, so all three must outlive it. Other code reaches it through
// the interface to create or initialise notifications; the scheduling of the set stays private.
class NotificationsService final : public INotificationsService {
public:
    using Dependencies = Inject<ICharacterService, IBlackMarketService>;
    NotificationsService(ICharacterService& characterService, IBlackMarketService& blackMarketService);

    void CreateNotification(double delaySeconds, const std::string& title,
                            const std::string& bodyKey) override;
    void InitNotifications() override;
    void Dispose() override {}

private:
    void OnApplicationPause(bool isPaused);
    bool IsEnabled() const;
    void ScheduleAll();
    void ScheduleDailyRewards();
    void Remind(double delaySeconds, const std::string& subject);
    // The result is optional, so a caller has to allow for there being no content to schedule.
    std::optional<platform::NotificationContent> MakeContent(const std::string& title,
                                                             const std::string& bodyKey) const;
    void Clear();

    // Bound at construction and never rebound.
    ICharacterService& _characterService;
    IBlackMarketService& _blackMarketService;
    platform::LocalNotifications& _facility;
};

}  // namespace pipfort
