/*
 * Schedules the device's local reminders when the game is paused and cancels them when it resumes,
 * so each pause plans them anew from the player's current state. InitNotifications has to run
 * first, since it hooks up the pause event. Reminders are built by MakeContent, which yields
 * nothing until the character's attributes are there, and reach the device at a fixed time or
 * after a delay.
 */
#include "services/notifications/notifications_service.h"

#include "app/bus/event_controller.h"
#include "app/prefs.h"
#include "app/text/localization_controller.h"
#include "data/expando_object.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/runtime/random.h"
#include "engine/runtime/time.h"
#include "net/social/social_user_profile.h"
#include "platform/facility.h"
#include "services/analytics/analytics_tracker.h"

namespace pipfort {
namespace {

using platform::NotificationContent;
using Texts = LocalizationController;
using Tracker = AnalyticsTracker;

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

constexpr int kDailyRewardDays = 7;
constexpr int kDailyRewardHour = 19;
// Counted from the pause, not from one another. 23 and 47 are an hour short of one and two days,
// so those reminders come an hour earlier in the day than the player left.
constexpr int kComeBackHours[] = {23,  47,  95,  119, 143, 167, 191, 215, 239,
                                  263, 287, 311, 359, 407, 455, 528, 599, 695};
constexpr int kComeBackTexts = 8;
constexpr int kVipHours[] = {23, 93};
constexpr int kRateHours = 72;
constexpr int kDayBegins = 10;
constexpr int kDayEnds = 20;

std::string CaptionKey(const std::string& subject) {
    return "PUSH_NOTIFY_CAPTION_" + subject;
}

std::string BodyKey(const std::string& subject) {
    return "PUSH_NOTIFY_" + subject;
}

std::string UtcText(std::int64_t seconds) {
    const CalendarTime t = ToCalendar(seconds);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", t.year, t.month, t.day, t.hour, t.minute,
                       t.second);
}

void OnOpened(const NotificationContent& content) {
    Log::Info("[NotificationsService] Opened: {}", content.title);
    Tracker::TrackEvent(Tracker::EVENT_NOTIFICATION_OPENED, content.userInfo);
    const Record payload = MakeRecord({{"title", content.title},
                                       {"body", content.body},
                                       {"userInfo", content.userInfo},
                                       {"category", content.category}});
    Tracker::TrackEvent(Tracker::EVENT_NOTIFICATION_RECEIVED,
                        MakeRecord({{"type", "Local"}, {"payload", payload->ToJSONString()}}));
}

void OnPushToken(const std::string& token) {
    Tracker::TrackEvent(Tracker::EVENT_NOTIFICATION_TOKEN, "token", token);
}

}  // namespace

NotificationsService::NotificationsService(ICharacterService& characterService,
                                           IBlackMarketService& blackMarketService)
    : _characterService(characterService),
      _blackMarketService(blackMarketService),
      _facility(platform::Get<platform::LocalNotifications>()) {}

// The runtime flag makes later calls return, which also keeps the handlers from being subscribed
// twice. They are attached before Initialize, so that nothing it reports is missed.
void NotificationsService::InitNotifications() {
    if (_facility.IsRuntimeInitialized()) return;
    Log::Error("InitNotifications");
    _facility.InitializeRuntime();
    EventController::AddListener<EventMessage::OnApplicationPause>(this,
                                                                   &NotificationsService::OnApplicationPause);
    _facility.opened.Subscribe(this, OnOpened);
    _facility.pushTokenReceived.Subscribe(this, OnPushToken);
    _facility.Initialize();
    Clear();
}

// Scheduling only adds to what is pending; the clearing on resume is what keeps reminders from
// piling up over several pauses. ScheduleAll reads the attributes unchecked, hence the test here.
void NotificationsService::OnApplicationPause(bool isPaused) {
    if (!isPaused) return Clear();
    if (IsEnabled() && _characterService.AllAttrs()) ScheduleAll();
}

// A player who has never touched the setting counts as having it on.
bool NotificationsService::IsEnabled() const {
    return _facility.IsInitialized() && Preferences::GetInt(Prefs::NOTIFY_TOGGLE, 1) == 1;
}

void NotificationsService::ScheduleAll() {
    ScheduleDailyRewards();
    for (const int hours : kComeBackHours) {
        const int number = 1 + Random::Range(0, kComeBackTexts);
        const std::string subject = fmt::format("RETURN_{}", number);
        // Only the first of these texts has a caption of its own.
        CreateNotification(hours * kHour,
                           Texts::GetString(number == 1 ? CaptionKey(subject) : BodyKey(subject)),
                           BodyKey(subject));
    }
    if (_characterService.AllAttrs()->pveKeys == 0)
        Remind(_characterService.UserInfo().pveKeysTimeLeft, "COOP_REFRESH");
    // The refresh is a moment on the local clock, so the local time is subtracted to get a delay.
    if (const auto refresh = _blackMarketService.RefreshTime())
        Remind(*refresh - static_cast<double>(Time::LocalSeconds()), "BLACK_MARKET_REFRESH");
    for (const int hours : kVipHours) Remind(hours * kHour, "VIP");
    Remind(kRateHours * kHour, "RATE");
}

void NotificationsService::ScheduleDailyRewards() {
    // Local time modulo a day is the time since local midnight. At UTC+2 and 15:00 local it is
    // 13:00 UTC; less 15 hours that gives 22:00 UTC of the day before. One day and 19 hours later
    // is 17:00 UTC tomorrow, or 19:00 local. The offset is today's, so a clock change within the
    // week shifts the later reminders.
    const std::int64_t utcAtLocalMidnight = Time::UtcSeconds() - Time::LocalSeconds() % kDay;
    for (std::int64_t day = 1; day <= kDailyRewardDays; ++day) {
        const auto content =
            MakeContent(Texts::GetString(CaptionKey("DAILY_REWARD")), BodyKey("DAILY_REWARD"));
        if (!content) continue;
        const std::int64_t at = utcAtLocalMidnight + day * kDay + kDailyRewardHour * kHour;
        // A UTC date here, but a number of hours in CreateNotification; both reach analytics under
        // the same key when the reminder is opened.
        content->userInfo->Set("hours", UtcText(at));
        _facility.ScheduleAt(at, *content);
    }
}

void NotificationsService::Remind(double delaySeconds, const std::string& subject) {
    CreateNotification(delaySeconds, Texts::GetString(CaptionKey(subject)), BodyKey(subject));
}

void NotificationsService::CreateNotification(double delaySeconds, const std::string& title,
                                              const std::string& bodyKey) {
    // Checked again because callers other than the pause handler can come here directly.
    auto content = IsEnabled() ? MakeContent(title, bodyKey) : std::nullopt;
    if (!content) return;
    const int hour = ToCalendar(Time::LocalSeconds() + RoundToInt(delaySeconds)).hour;
    // Minutes are dropped, so the day runs from 10:00 to 20:59. A pause at 21:30 puts the 23-hour
    // reminder at 20:30, which is day; one at 22:10 puts it at 21:10, which is night. A night
    // reminder keeps its time and only gets the flag and its own category.
    const bool night = hour < kDayBegins || hour > kDayEnds;
    content->userInfo->Set("hours", delaySeconds / kHour);
    content->userInfo->Set("night", night);
    if (night) content->category = "notification.category.night";
    _facility.ScheduleAfter(delaySeconds, *content);
}

std::optional<NotificationContent> NotificationsService::MakeContent(const std::string& title,
                                                                     const std::string& bodyKey) const {
    const auto attributes = _characterService.AllAttrs();
    if (!attributes) return std::nullopt;
    const auto profile = _characterService.FacebookProfile();
    const std::string body =
        Texts::Format(bodyKey, profile ? profile->FirstName : _characterService.UserInfo().name,
                      attributes->ratingLevel + 1);
    if (body.empty()) return std::nullopt;
    // The key travels along, so analytics can tell the text apart whatever the language.
    return NotificationContent{title, body, MakeRecord({{"text", bodyKey}})};
}

// Cancels whatever is pending, including reminders that other callers made through
// CreateNotification; the next pause brings back only those of ScheduleAll.
void NotificationsService::Clear() {
    if (!_facility.IsInitialized()) return;
    _facility.GetPending(WhileAlive([this](const std::vector<platform::LocalNotifications::Id>& pending) {
        for (const auto id : pending) _facility.CancelPending(id);
    }));
    _facility.ClearDelivered();
}

}  // namespace pipfort
