/*
 * Turns a delivery of install data, which is JSON text, into one analytics event, a set of user
 * properties and a saved campaign id. OnStart hands the service a callback and then starts a
 * routine that grants consent once the service is ready. Each delivery runs through
 * OnAttributionRecieve: Read copies the known entries into the fields, and Report trims them and
 * sends them. The fields outlive a delivery, so the next one starts from what they hold.
 */
#include "services/analytics/attribution_manager.h"

#include <nlohmann/json.hpp>

#include "data/expando_object.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/runtime/preferences.h"
#include "platform/facility.h"
#include "platform/install_attribution.h"
#include "services/analytics/analytics_tracker.h"

namespace pipfort {
namespace {

using Json = nlohmann::ordered_json;

// Written at the end of Report, and empty when the delivery had no campaign id.
constexpr const char* kCampaignIdPreference = "AttributionCampaignID";

Ref<AttributionManager> liveManager;

platform::InstallAttribution& AttributionSdk() {
    return platform::Get<platform::InstallAttribution>();
}

// Strings are taken bare, because dump would put quotes around them. Other values become their
// JSON text, so 123 gives "123", and null gives an empty string.
std::string TextOf(const Json& value) {
    if (value.is_null()) return {};
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

void AttributionManager::OnCreate() {
    // A second manager removes its own object and leaves liveManager pointing at the first.
    if (liveManager) return Owner().Destroy();
    liveManager = this;
}

void AttributionManager::OnStart() {
    Owner().MakePersistent();
    AttributionSdk().Start(WhileAlive([this](const std::string& data) { OnAttributionRecieve(data); }));
    StartRoutine(WaitInit());
}

// Polls every tenth of a second in real time, and grants consent only after the service reports
// that it is initialised.
Routine AttributionManager::WaitInit() {
    while (!AttributionSdk().IsInitialized()) co_await WaitRealSeconds(0.1);
    AttributionSdk().GrantDataConsent(true);
}

void AttributionManager::OnAttributionRecieve(const std::string& data) {
    Log::Info("[AttributionManager] Attribution for device {}", AttributionSdk().DeviceId());
    if (data.empty()) return Log::Info("[AttributionManager] The attribution data is empty");
    try {
        Read(data);
        if (_campaignId.found || _creative.found || _creativeId.found || _site.found) Report();
    } catch (const std::exception& failure) {
        // Parse and type errors of the JSON library derive from std::exception and end here too,
        // so a malformed delivery is logged and not reported.
        Log::Error("[AttributionManager] {}", failure.what());
    }
}

void AttributionManager::Read(const std::string& data) {
    _rawJson = data;
    const Json entries = Json::parse(data);
    if (!entries.is_object()) throw std::runtime_error("the data is not a JSON object");
    // Without this reset, a delivery that has no campaign id would be reported and saved under the
    // id of an earlier one.
    _campaignId = {};

    // The entries hold references, so an assignment in the loop below writes straight into the
    // members.
    const struct {
        Field& field;
        const char* key;
        const char* otherKey;
    } known[] = {{_campaignId, "campaign_id", "campaignid"},
                 {_site, "site", "site"},
                 {_campaign, "campaign", "campaign"},
                 {_creative, "creative", "creative"},
                 {_creativeId, "creative_id", "creativeid"}};

    for (const auto& [key, value] : entries.items()) {
        Log::Info("[AttributionManager] {}: {}", key, TextOf(value));
        // A boolean or string under "attribution" is passed over as an ordinary entry. An object
        // is searched for the known keys, and anything else, null included, throws.
        const bool isNested = key == "attribution" && !value.is_boolean() && !value.is_string();
        if (isNested && !value.is_object()) throw std::runtime_error("\"attribution\" is not an object");
        for (const auto& [field, name, otherName] : known) {
            if (key == name || key == otherName) {
                field = {TextOf(value), true};
            } else if (isNested && (value.contains(name) || value.contains(otherName))) {
                // The spelling with the underscore wins when both are there. A nested value has to
                // be a string, since get throws on other types, whereas top-level values go
                // through TextOf.
                field = {value.at(value.contains(name) ? name : otherName).get<std::string>(), true};
            }
        }
        if (_campaignId.found && _creative.found && _creativeId.found && _site.found) break;
    }
}

void AttributionManager::Report() {
    _creative.text = FixCreative(_creative.text);
    std::string group;
    // A site that is not empty replaces the campaign read from its own key, and is the only source
    // of the group.
    if (!_site.text.empty()) ExtractSite(_site.text, _campaign.text, group);
    // Done after ExtractSite, which may have written the prefix: "Audience Network - Spring
    // Sale+Group A (123)" ends as "Spring Sale" and "Group A".
    _campaign.text = ReplaceAll(_campaign.text, "Audience Network - ", "");

    using Tracker = AnalyticsTracker;
    const struct {
        const char* key;
        std::string_view userProperty;
        const std::string& text;
    } values[] = {{"campaignId", Tracker::PROPERTY_ATTRIBUTION_CAMPAIGN_ID, _campaignId.text},
                  {"campaign", Tracker::PROPERTY_ATTRIBUTION_CAMPAIGN, _campaign.text},
                  {"creativeId", Tracker::PROPERTY_ATTRIBUTION_CREATIVE_ID, _creativeId.text},
                  {"creative", Tracker::PROPERTY_ATTRIBUTION_CREATIVE, _creative.text},
                  {"group", Tracker::PROPERTY_ATTRIBUTION_GROUP, group},
                  {"raw", Tracker::PROPERTY_ATTRIBUTION_RAW, _rawJson}};

    const Record properties = MakeRecord();
    for (const auto& value : values) properties->Set(value.key, value.text);
    Tracker::TrackEvent(Tracker::EVENT_ATTRIBUTION, properties);
    for (const auto& value : values) Tracker::SetUserProperty(value.userProperty, value.text);
    Preferences::SetString(kCampaignIdPreference, _campaignId.text);
}

std::string AttributionManager::FixCreative(const std::string& creative) {
    // Without " (" find gives npos, and substr then returns the whole text. The cut is at the
    // first match, so "Video (A) (45)" gives "Video".
    return creative.substr(0, creative.find(" ("));
}

void AttributionManager::ExtractSite(const std::string& site, std::string& campaign, std::string& group) {
    const std::size_t plus = site.find('+');
    campaign = site.substr(0, plus);
    // Only the group is trimmed, and only the first plus splits: "A (1)+B+C (2)" gives "A (1)" and
    // "B+C".
    group = plus == std::string::npos ? "" : FixCreative(site.substr(plus + 1));
}

}  // namespace pipfort
