// A closed desktop program cannot wake anyone, so notifications are kept for the run and written to the
// journal. One whose time has come while the game was in the background counts as opened on the return.
#pragma once

#include <map>

#include "platform/desktop/journal.h"
#include "platform/notifications.h"

namespace pipfort::platform {

class SandboxNotifications final : public LocalNotifications, public Tracked {
public:
    explicit SandboxNotifications(const Journal& journal) : _journal(journal) {}

    bool IsRuntimeInitialized() const override { return _runtimeInitialized; }
    void InitializeRuntime() override { _runtimeInitialized = true; }
    bool IsInitialized() const override { return _initialized; }
    void Initialize() override;

    void ScheduleAfter(double seconds, const NotificationContent& content) override;
    void ScheduleAt(std::int64_t utcSeconds, const NotificationContent& content) override;
    void GetPending(std::function<void(const std::vector<Id>&)> done) override;
    void CancelPending(Id id) override;
    void ClearDelivered() override;

private:
    struct Scheduled {
        std::int64_t utcSeconds;
        NotificationContent content;
    };

    const Journal& _journal;
    std::map<Id, Scheduled> _scheduled;
    Id _lastId = 0;
    bool _runtimeInitialized = false;
    bool _initialized = false;
};

// No server pushes to a desktop.
class SandboxPush final : public PushNotifications {
public:
    explicit SandboxPush(const Journal& journal) : _journal(journal) {}

    void Start(std::string_view /*applicationId*/, std::function<void()> /*onOpened*/) override {}
    void FinishStart() override { _journal.Write("push", "started"); }
    void ShowInFrontAsNotifications() override {}

private:
    const Journal& _journal;
};

}  // namespace pipfort::platform
