// Analytics and attribution on the desktop: nothing is sent, and everything is written to the journal.
#pragma once

#include "platform/analytics.h"
#include "platform/attribution_events.h"
#include "platform/desktop/journal.h"
#include "platform/install_attribution.h"
#include "platform/social_app_events.h"

namespace pipfort::platform {

// Holds the journal by reference, so the journal has to outlive this object: the destructor may
// still write to it.
class JournalAnalytics final : public Analytics {
public:
    explicit JournalAnalytics(const Journal& journal) : _journal(journal) {}
    ~JournalAnalytics() override;

    // Governs only the extra log line in `LogEvent`; the journal entry is written either way.
    void SetLogging(bool on) override { _logging = on; }
    void TrackSessionEvents(bool on) override { _tracksSessions = on; }
    void Initialize(std::string_view apiKey) override;
    void SetUserId(std::string_view id) override;
    void SetUserProperty(std::string_view name, const Value& value) override;
    void SetOnceUserProperty(std::string_view name, const Value& value) override;
    void AddUserProperty(std::string_view name, int amount) override;
    void LogEvent(std::string_view name, const Record& properties) override;
    void LogRevenue(const Revenue& revenue) override;

private:
    const Journal& _journal;
    bool _logging = false;
    // Off by default, so neither `Initialize` nor the destructor writes a session entry until it
    // is turned on.
    bool _tracksSessions = false;
};

class JournalAttributionEvents final : public AttributionEvents {
public:
    explicit JournalAttributionEvents(const Journal& journal) : _journal(journal) {}

    void SendEvent(const std::string& name, const Properties& properties) override;

private:
    const Journal& _journal;
};

class JournalSocialAppEvents final : public SocialAppEvents {
public:
    explicit JournalSocialAppEvents(const Journal& journal) : _journal(journal) {}

    void ActivateApp() override;
    void CompleteRegistration() override;
    void LogPurchase(float amount, const std::string& currency, const std::string& itemId) override;

private:
    const Journal& _journal;
};

// Delivers, once consent is given, what a file in the profile holds; without the file the install is organic.
class FileInstallAttribution final : public InstallAttribution {
public:
    FileInstallAttribution(const Journal& journal, std::string file)
        : _journal(journal), _file(std::move(file)) {}

    // Only stores the callback; delivery waits for `GrantDataConsent(true)`. A second call
    // replaces the first callback, and an empty function leaves the object uninitialized.
    void Start(std::function<void(const std::string&)> onAttribution) override {
        _onAttribution = std::move(onAttribution);
    }
    // There is no flag of its own: holding a callback is what counts, whether or not consent has
    // been given.
    bool IsInitialized() const override { return static_cast<bool>(_onAttribution); }
    void GrantDataConsent(bool granted) override;
    // The same fixed text for each profile, unlike the random identifiers of `ProfileIdentity`.
    std::string DeviceId() const override { return "sandbox"; }

private:
    const Journal& _journal;
    // Opened anew at each grant, so a change to the file between two grants shows in the second
    // delivery.
    std::string _file;
    // Copied for each delivery and not used up, so granting consent twice calls it twice.
    std::function<void(const std::string&)> _onAttribution;
};

}  // namespace pipfort::platform
