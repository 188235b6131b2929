// The one way by which the game reports to the analytics service, and the names of what it reports.
#pragma once

#include <string_view>

#include "data/value.h"

namespace pipfort {

namespace platform {
// A declaration is enough here because TrackRevenue takes it by reference. A caller that builds a
// Revenue needs its full definition.
struct Revenue;
}

// No instance is needed, since the functions are static and the names are compile-time constants.
// Three kinds of data are kept apart: properties of a single event, properties of the user, and
// static data that goes along with events. AttributionManager::Report shows the usual pairing: one
// event with a record of properties, then the same values as user properties under longer names.
class AnalyticsTracker {
public:
    // Every event also carries the static data, except those keys that an event has once given itself.
    static void TrackEvent(std::string_view name);
    // For two arguments the type of the second picks the overload: a Record supplies many
    // properties under its own keys, a Value supplies just one.
    static void TrackEvent(std::string_view name, const Record& properties);
    static void TrackEvent(std::string_view name, std::string_view property, const Value& value);
    // The one property is named "value".
    static void TrackEvent(std::string_view name, const Value& value);

    static void TrackRevenue(const platform::Revenue& revenue);

    static void SetUserID(std::string_view id);
    static void SetUserProperty(std::string_view name, const Value& value);
    static void SetOnceUserProperty(std::string_view name, std::string_view text);
    // The amount is a whole number: a double passed here is cut to int by the language before the
    // call, so 2.9 arrives as 2.
    static void AddUserProperty(std::string_view name, int amount);

    // Use this for what should accompany events, and SetDynamicData for what the game only wants
    // to look up again.
    static void SetStaticData(std::string_view name, const Value& value);
    // A store for the tracker's users; it is never sent. A name that was not set gives null.
    static void SetDynamicData(std::string_view name, const Value& value);
    static Value GetDynamicData(std::string_view name);

    // The text is the name that gets reported, so a constant can be renamed freely, while a change
    // to its text starts a different event.
    static constexpr std::string_view EVENT_POLICY_SHOWN = "Policy shown";
    static constexpr std::string_view EVENT_POLICY_APPROVED = "Policy approved";
    static constexpr std::string_view EVENT_POLICY_TERMS = "Policy terms";
    // The reported text speaks of a login where the constant speaks of init, so search by text
    // when starting from a report.
    static constexpr std::string_view EVENT_FACEBOOK_INIT = "Facebook Login";
    static constexpr std::string_view EVENT_FACEBOOK_INIT_SUCCESS = "Facebook Login Success";
    static constexpr std::string_view EVENT_IAP_PAYMENT = "IAP payment";
    // PROPERTY_IAP_AMOUNT has the same text. One names an event and the other a property, so keep
    // both when changing either.
    static constexpr std::string_view EVENT_IAP_AMOUNT = "IAP amount";
    static constexpr std::string_view EVENT_IAP_FAILED = "IAP failed";
    static constexpr std::string_view EVENT_TUTORIAL = "Tutorial";
    static constexpr std::string_view EVENT_SERVER_REGISTER = "Server register";
    static constexpr std::string_view EVENT_SERVER_CONNECT = "Server connect";
    static constexpr std::string_view EVENT_SERVER_LOGIN = "Server login";
    static constexpr std::string_view EVENT_SERVER_DISCONNECT = "Server disconnect";
    // Capitals vary between the names, as in "Main Scene Loaded" and "App started". A string
    // comparison is case-sensitive, so use the constant and not a retyped text.
    static constexpr std::string_view EVENT_MAIN_SCENE_LOADED = "Main Scene Loaded";
    static constexpr std::string_view EVENT_APP_STARTED = "App started";
    static constexpr std::string_view EVENT_START_PVP = "Start PvP";
    static constexpr std::string_view EVENT_FINISH_PVP = "Finish PvP";
    static constexpr std::string_view EVENT_START_PVE = "Start PvE";
    static constexpr std::string_view EVENT_FINISH_PVE = "Finish PvE";
    static constexpr std::string_view EVENT_DAILY_BONUS = "Daily bonus";
    static constexpr std::string_view EVENT_ATTRIBUTION = "Attribution";
    static constexpr std::string_view EVENT_RATE_APP_RESPONSE = "Rate app response";
    static constexpr std::string_view EVENT_NOTIFICATION_OPENED = "Notification Opened";
    static constexpr std::string_view EVENT_NOTIFICATION_TOKEN = "Notify token";
    static constexpr std::string_view EVENT_NOTIFICATION_STATE = "Notify state";
    static constexpr std::string_view EVENT_NOTIFICATION_RECEIVED = "Notify received";
    static constexpr std::string_view EVENT_ERROR = "Error";
    static constexpr std::string_view APPLICATION_PAUSE = "OnApplicationPause";
    // An alias: both constants give "OnApplicationPause", so events sent under either one carry
    // the same name.
    static constexpr std::string_view EVENT_APP_PAUSE = APPLICATION_PAUSE;

    static constexpr std::string_view PROPERTY_APP_VERSION = "App Version";
    static constexpr std::string_view PROPERTY_DEV = "Dev";
    static constexpr std::string_view PROPERTY_ADVERTISING_ID = "Advertising ID";
    static constexpr std::string_view PROPERTY_HARD_MONEY = "HardMoney";
    static constexpr std::string_view PROPERTY_SOFT_MONEY = "SoftMoney";
    static constexpr std::string_view PROPERTY_DAY = "Day";
    static constexpr std::string_view PROPERTY_FB_ID = "Facebook ID";
    static constexpr std::string_view PROPERTY_LOCALE = "Locale";
    static constexpr std::string_view PROPERTY_USERNAME = "Username";
    static constexpr std::string_view PROPERTY_USER_PLACE = "User place";
    static constexpr std::string_view PROPERTY_USER_PLACE_SCORE = "User place score";
    static constexpr std::string_view PROPERTY_INSTALL_DATE = "Install date";
    static constexpr std::string_view PROPERTY_STARTED_LEVELS_AMOUNT = "Started levels amount";
    static constexpr std::string_view PROPERTY_WON_LEVELS_AMOUNT = "Won levels amount";
    static constexpr std::string_view PROPERTY_IAP_AMOUNT = "IAP amount";
    // AttributionManager sets this and the next five as user properties. The attribution event
    // carries the same values under shorter keys, such as "campaignId" for this one.
    static constexpr std::string_view PROPERTY_ATTRIBUTION_CAMPAIGN_ID = "attributionCampaignId";
    static constexpr std::string_view PROPERTY_ATTRIBUTION_CAMPAIGN = "attributionCampaign";
    static constexpr std::string_view PROPERTY_ATTRIBUTION_CREATIVE_ID = "attributionCreativeId";
    static constexpr std::string_view PROPERTY_ATTRIBUTION_CREATIVE = "attributionCreative";
    // Not read from a key of its own: it is the part of the site text after the first plus sign,
    // and empty when there is none.
    static constexpr std::string_view PROPERTY_ATTRIBUTION_GROUP = "attributionGroup";
    // The whole delivery as it was received, before any parsing or trimming.
    static constexpr std::string_view PROPERTY_ATTRIBUTION_RAW = "attributionRaw";
};

}  // namespace pipfort
