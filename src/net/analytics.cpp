/*
 * Passes user ids, properties and events to one installed tracker. CheckReady is the gate for all
 * three: an id is kept until it opens, whereas a property or event that finds it closed is
 * dropped. Accepted events go through a queue that Update empties.
 */
#include "net/analytics.h"

#include <optional>

#include "data/expando_object.h"
#include "net/i_analytics_tracker.h"
#include "net/net_log.h"
#include "net/run_instance.h"

namespace pipfort {
namespace {

std::shared_ptr<IAnalyticsTracker> installedTracker;
std::optional<std::string> waitingUserId;

}  // namespace

Analytics& Analytics::GetInstance() {
    return RunInstance<Analytics>::Get("ParloAnalyticsTracker");
}

void Analytics::SetTracker(std::shared_ptr<IAnalyticsTracker> tracker) {
    installedTracker = std::move(tracker);
    if (waitingUserId) CheckReady();
}

bool Analytics::CheckReady() {
    if (!installedTracker || !installedTracker->IsInitialized() || !IsEnabled) return false;
    // The id is taken out only once the tracker is ready, so a failed check keeps it and a
    // successful one sends it once.
    if (const auto userId = std::exchange(waitingUserId, std::nullopt)) installedTracker->SetUserId(*userId);
    return true;
}

void Analytics::SetUserId(std::string userId) {
    // A newer id replaces one that is still waiting.
    waitingUserId = std::move(userId);
    CheckReady();
}

void Analytics::SetUserProperty(const std::string& name, const Value& value) {
    if (CheckReady()) installedTracker->SetUserProperty(name, value);
}

void Analytics::TrackEvent(const std::string& name, const Record& properties) {
    NetLog::Info("[Analytics] TrackEvent {}", name);
    if (CheckReady()) GetInstance().EnqueueEvent(name, properties);
}

void Analytics::TrackEvent(const std::string& name, const std::string& property, const Value& value) {
    // Checked here too, so that no record is built when the event would be dropped.
    if (CheckReady()) TrackEvent(name, MakeRecord({{property, value}}));
}

void Analytics::TrackEvent(const std::string& name, const Value& value) {
    TrackEvent(name, "value", value);
}

void Analytics::EnqueueEvent(const std::string& name, const Record& properties) {
    NetLog::Info("[Analytics] EnqueueEvent - {}", name);
    _queue.emplace_back(name, properties);
}

void Analytics::Update() {
    // The queue is swapped for an empty one before the loop, so an event added while the tracker
    // runs waits for the next Update and cannot invalidate the iteration.
    for (const auto& [name, properties] : std::exchange(_queue, {})) {
        if (installedTracker) installedTracker->TrackEvent(name, properties);
    }
}

}  // namespace pipfort
