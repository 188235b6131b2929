/*
 * Turns analytics, attribution and social calls into journal entries, filed under four categories
 * with a title and, where there is data, a record of details. The three journal classes write
 * straight from the call and hold nothing back for later. The install attribution also hands the
 * text of a file to a stored callback, and that delivery goes through the main thread's queue.
 */
#include "platform/desktop/journal_trackers.h"

#include "data/expando_object.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/runtime/frame.h"

namespace pipfort::platform {
namespace {

constexpr const char* kAnalytics = "analytics";
constexpr const char* kAnalyticsUser = "analytics user";
constexpr const char* kAttribution = "attribution";
constexpr const char* kSocial = "social";

}  // namespace

// Pairs with the entry from `Initialize`. Both look at the flag at the moment they run, so session
// tracking has to be switched on before `Initialize` for a start to be written.
JournalAnalytics::~JournalAnalytics() {
    if (_tracksSessions) _journal.Write(kAnalytics, "session end");
}

void JournalAnalytics::Initialize(std::string_view /*apiKey*/) {
    if (_tracksSessions) _journal.Write(kAnalytics, "session start");
}

void JournalAnalytics::SetUserId(std::string_view id) {
    _journal.Write(kAnalyticsUser, "id", MakeRecord({{"id", id}}));
}

void JournalAnalytics::SetUserProperty(std::string_view name, const Value& value) {
    _journal.Write(kAnalyticsUser, "set", MakeRecord({{std::string(name), value}}));
}

void JournalAnalytics::SetOnceUserProperty(std::string_view name, const Value& value) {
    _journal.Write(kAnalyticsUser, "set once", MakeRecord({{std::string(name), value}}));
}

// The journal gets the amount and no running total: adding 2 and then 3 leaves two entries, 2 and
// 3.
void JournalAnalytics::AddUserProperty(std::string_view name, int amount) {
    _journal.Write(kAnalyticsUser, "add", MakeRecord({{std::string(name), amount}}));
}

void JournalAnalytics::LogEvent(std::string_view name, const Record& properties) {
    if (_logging) Log::Info("[Analytics] {}", name);
    // The record is shared with the caller, so the masking below works on a copy. `properties` is
    // dereferenced here and must not be null.
    Record details = std::make_shared<ExpandoObject>(*properties);
    // The check keeps events without a token from gaining the key.
    if (details->ContainsKey("token")) details->Set("token", "***");
    _journal.Write(kAnalytics, name, details);
}

void JournalAnalytics::LogRevenue(const Revenue& revenue) {
    // Without the purchase data and its signature, which are secrets.
    _journal.Write(
        kAnalytics, "revenue",
        MakeRecord(
            {{"productId", revenue.productId}, {"quantity", revenue.quantity}, {"price", revenue.price}}));
}

void JournalAttributionEvents::SendEvent(const std::string& name, const Properties& properties) {
    const Record details = MakeRecord();
    for (const auto& [key, value] : properties) details->Set(key, value);
    _journal.Write(kAttribution, name, details);
}

void JournalSocialAppEvents::ActivateApp() {
    _journal.Write(kSocial, "activate app");
}

void JournalSocialAppEvents::CompleteRegistration() {
    _journal.Write(kSocial, "complete registration");
}

void JournalSocialAppEvents::LogPurchase(float amount, const std::string& currency,
                                         const std::string& itemId) {
    _journal.Write(kSocial, "purchase",
                   MakeRecord({{"amount", amount}, {"currency", currency}, {"item_id", itemId}}));
}

void FileInstallAttribution::GrantDataConsent(bool granted) {
    _journal.Write(kAttribution, "consent", MakeRecord({{"granted", granted}}));
    // A refusal is journalled but delivers nothing. Consent given before `Start` is not remembered
    // either, so it has to be granted again once a callback is set.
    if (!granted || !_onAttribution) return;
    // The file is read now, and the callback runs later with copies of itself and the text, so the
    // task does not depend on this object. A file that cannot be read delivers an empty string.
    PostToMainThread([deliver = _onAttribution, data = ReadFile(_file).value_or("")] { deliver(data); });
}

}  // namespace pipfort::platform
