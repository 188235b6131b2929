/*
 * Keeps its counters in the preference store, so they add up over all starts. OnCreate counts the
 * start and reports either the current minute total or the finished days; from OnStart on, a
 * routine ticks once a second and books each full minute. Pausing stops the routine, and resuming
 * starts a new one that goes on from mSeconds.
 */
#include "app/merivon_timer.h"

#include "app/composition_root.h"
#include "engine/runtime/preferences.h"
#include "platform/attribution_events.h"
#include "platform/facility.h"

namespace pipfort {
namespace {

// These names are the stored keys, so renaming one makes its count start again from zero.
constexpr const char* kSessionsCount = "MerivonTimer.SessionsCount";
constexpr const char* kTimerTotal = "MerivonTimer.TimerTotal";
constexpr const char* kDaySessions = "MerivonTimer.24Sessions";
constexpr const char* kDayTime = "MerivonTimer.24Time";
constexpr const char* kDayCount = "MerivonTimer.24Count";

constexpr int kReportedMinutes = 60;
constexpr int kMinutesPerDay = 1440;
constexpr float kSecondsPerMinute = 60;

// Each creation counts as a start, so the copy that a reloaded start scene brings must not.
Ref<MerivonTimer> runningTimer;

void Send(const platform::AttributionEvents::Properties& properties) {
    auto* events = platform::Find<platform::AttributionEvents>();
    // Without an attribution backend, or in developer mode, the event is dropped, yet the stored
    // counters still advance.
    if (events && !CompositionRoot::developerMode) events->SendEvent("Timer", properties);
}

}  // namespace

int MerivonTimer::IncreasePrefsValue(const std::string& key) {
    const int value = Preferences::GetInt(key) + 1;
    Preferences::SetInt(key, value);
    return value;
}

void MerivonTimer::SendTimerEvent(int totalMinutes) {
    // Minute 60 is still sent and 61 is not, so this can be called for every minute.
    if (totalMinutes > kReportedMinutes) return;
    Send({{"time", std::to_string(totalMinutes)},
          {"session_n", std::to_string(Preferences::GetInt(kSessionsCount, 1))}});
}

void MerivonTimer::OnCreate() {
    // Leaves before any counter changes, so a second copy is not booked as a session.
    if (runningTimer) return Owner().Destroy();
    runningTimer = this;
    Owner().MakePersistent();

    IncreasePrefsValue(kSessionsCount);
    IncreasePrefsValue(kDaySessions);
    const int total = Preferences::GetInt(kTimerTotal);
    if (total <= kReportedMinutes) {
        SendTimerEvent(total);
    } else {
        SummarizeWholeDays();
    }
}

void MerivonTimer::SummarizeWholeDays() {
    const int minutes = Preferences::GetInt(kDayTime);
    if (minutes < kMinutesPerDay) return;
    // With 3000 stored minutes and a count of 1, two whole days are added to make 3, and the
    // remaining 120 minutes stay for the next summary.
    const int days = Preferences::GetInt(kDayCount) + minutes / kMinutesPerDay;
    Preferences::SetInt(kDayCount, days);
    Preferences::SetInt(kDayTime, minutes % kMinutesPerDay);
    Send({{"24h_count", std::to_string(days)},
          {"24h_time", std::to_string(minutes % kMinutesPerDay)},
          {"24h_sessions", std::to_string(Preferences::GetInt(kDaySessions) + 1)}});
    Preferences::SetInt(kDaySessions, 0);
}

void MerivonTimer::OnStart() {
    OnApplicationPause(false);
}

void MerivonTimer::OnApplicationPause(bool paused) {
    if (paused) {
        // mSeconds is a member and not a local of the routine, so the started minute survives the
        // stop.
        _counting.Stop();
    } else if (!_counting.IsRunning()) {
        // The running check above prevents a second loop, which would count time twice, when a
        // resume arrives while one is active.
        _counting = StartRoutine(CountingRoutine());
    }
}

Routine MerivonTimer::CountingRoutine() {
    for (;;) {
        co_await WaitRealSeconds(1);
        mSeconds += 1;
        if (mSeconds <= kSecondsPerMinute) continue;
        // At 61 the minute is booked and 1 second is carried over, so the next minute is complete
        // 60 ticks later.
        mSeconds -= kSecondsPerMinute;
        IncreasePrefsValue(kDayTime);
        SendTimerEvent(IncreasePrefsValue(kTimerTotal));
    }
}

}  // namespace pipfort
