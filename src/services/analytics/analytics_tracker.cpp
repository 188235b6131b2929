/*
 * Forwards events, revenue and user properties to the platform's analytics, which Sdk starts on
 * demand. Events are merged with the static data first; the shorter TrackEvent forms all lead to
 * the one that takes a record.
 */
#include "services/analytics/analytics_tracker.h"

#include "app/build_settings.h"
#include "data/expando_object.h"
#include "engine/base/version.h"
#include "platform/analytics.h"
#include "platform/facility.h"

namespace pipfort {
namespace {

ExpandoObject staticData;
// Only stored and read back here; events do not carry it.
ExpandoObject dynamicData;

// Started at its first use. Null on a device without analytics, where nothing is reported.
platform::Analytics* Sdk() {
    static const platform::Analytics* started = nullptr;
    auto* sdk = platform::Find<platform::Analytics>();
    // The exchange remembers this instance and yields the previous one, so the setup runs once per
    // instance and again if Find returns another.
    if (sdk && std::exchange(started, sdk) != sdk) {
        sdk->SetLogging(true);
        sdk->TrackSessionEvents(true);
        sdk->Initialize(kBuildSettings.analyticsKey);
        sdk->SetUserProperty(AnalyticsTracker::PROPERTY_APP_VERSION, Version());
    }
    return sdk;
}

}  // namespace

void AnalyticsTracker::TrackEvent(std::string_view name) {
    TrackEvent(name, MakeRecord());
}

void AnalyticsTracker::TrackEvent(std::string_view name, const Record& properties) {
    // MakeRecord must not return null, or these two overloads would call each other without end.
    if (!properties) return TrackEvent(name);
    for (const auto& [key, value] : *properties) staticData.Remove(key);
    // A copy, so that this event's own properties do not stay behind for later events.
    const auto merged = std::make_shared<ExpandoObject>(staticData);
    for (const auto& [key, value] : *properties) merged->Set(key, value);
    if (auto* sdk = Sdk()) sdk->LogEvent(name, merged);
}

void AnalyticsTracker::TrackEvent(std::string_view name, std::string_view property, const Value& value) {
    TrackEvent(name, MakeRecord({{std::string(property), value}}));
}

// A bare value is filed under the key "value".
void AnalyticsTracker::TrackEvent(std::string_view name, const Value& value) {
    TrackEvent(name, "value", value);
}

// Sent as given, without the static data.
void AnalyticsTracker::TrackRevenue(const platform::Revenue& revenue) {
    if (auto* sdk = Sdk()) sdk->LogRevenue(revenue);
}

void AnalyticsTracker::SetUserID(std::string_view id) {
    if (auto* sdk = Sdk()) sdk->SetUserId(id);
}

void AnalyticsTracker::SetUserProperty(std::string_view name, const Value& value) {
    if (auto* sdk = Sdk()) sdk->SetUserProperty(name, value);
}

void AnalyticsTracker::SetOnceUserProperty(std::string_view name, std::string_view text) {
    if (auto* sdk = Sdk()) sdk->SetOnceUserProperty(name, text);
}

void AnalyticsTracker::AddUserProperty(std::string_view name, int amount) {
    if (auto* sdk = Sdk()) sdk->AddUserProperty(name, amount);
}

// Needs no analytics on the device; it affects events tracked from now on.
void AnalyticsTracker::SetStaticData(std::string_view name, const Value& value) {
    staticData.Set(name, value);
}

void AnalyticsTracker::SetDynamicData(std::string_view name, const Value& value) {
    dynamicData.Set(name, value);
}

Value AnalyticsTracker::GetDynamicData(std::string_view name) {
    return dynamicData.Get(name);
}

}  // namespace pipfort
