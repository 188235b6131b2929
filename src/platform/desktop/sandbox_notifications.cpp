/*
 * Keeps scheduled notifications in a map by id and runs no timer: each is pending or delivered
 * according to how its due time compares with the clock when GetPending or ClearDelivered is
 * called. Answers and events are posted to the main thread, not raised inside the call.
 */
#include "platform/desktop/sandbox_notifications.h"

#include "data/expando_object.h"
#include "engine/base/numbers.h"
#include "engine/runtime/frame.h"
#include "engine/runtime/time.h"

namespace pipfort::platform {
namespace {

constexpr const char* kService = "notifications";

}  // namespace

void SandboxNotifications::Initialize() {
    _initialized = true;
    PostToMainThread(WhileAlive([this] { pushTokenReceived.Raise("sandbox"); }));
}

void SandboxNotifications::ScheduleAfter(double seconds, const NotificationContent& content) {
    ScheduleAt(Time::UtcSeconds() + RoundToInt(seconds), content);
}

void SandboxNotifications::ScheduleAt(std::int64_t utcSeconds, const NotificationContent& content) {
    // The counter is raised before use, so ids start at 1, and a cancelled id is not handed out
    // again.
    _scheduled[++_lastId] = {utcSeconds, content};
    _journal.Write(kService, "scheduled",
                   MakeRecord({{"id", _lastId},
                               {"at", utcSeconds},
                               {"title", content.title},
                               {"body", content.body},
                               {"category", content.category}}));
}

void SandboxNotifications::GetPending(std::function<void(const std::vector<Id>&)> done) {
    std::vector<Id> pending;
    for (const auto& [id, scheduled] : _scheduled) {
        // Strictly later: at second 100 an entry due at 100 already counts as delivered, which
        // matches the `<=` in ClearDelivered.
        if (scheduled.utcSeconds > Time::UtcSeconds()) pending.push_back(id);
    }
    PostToMainThread([done = std::move(done), pending] { done(pending); });
}

void SandboxNotifications::CancelPending(Id id) {
    // An unknown id erases nothing and leaves no journal line.
    if (_scheduled.erase(id) > 0) _journal.Write(kService, "cancelled", MakeRecord({{"id", id}}));
}

void SandboxNotifications::ClearDelivered() {
    // The time is taken once, so the search and the erase below agree on what is delivered.
    const auto isDelivered = [now = Time::UtcSeconds()](const auto& entry) {
        return entry.second.utcSeconds <= now;
    };
    // Only one entry is reported, the delivered one with the lowest id. Its content is copied
    // because the entry is erased before the callback runs.
    if (const auto first = std::ranges::find_if(_scheduled, isDelivered); first != _scheduled.end()) {
        PostToMainThread(WhileAlive([this, content = first->second.content] { opened.Raise(content); }));
    }
    std::erase_if(_scheduled, isDelivered);
}

}  // namespace pipfort::platform
