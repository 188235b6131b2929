/*
 * Prepares the store's review prompt and asks for a rating from a routine, so the call returns at
 * once and the prompt comes later.
 */
#include "services/notifications/rate_app_controller.h"

#include "app/routines/routine_controller.h"
#include "app/text/localization_controller.h"
#include "data/percent_encoding.h"
#include "engine/base/log.h"
#include "platform/facility.h"
#include "platform/store_review.h"
#include "services/analytics/analytics_tracker.h"

namespace pipfort {
namespace {

// The event is tracked just before the request, so it records that the prompt was asked for, not
// what the player answered.
Routine ShowRequestWithDelay(float delay) {
    co_await WaitSeconds(delay);
    AnalyticsTracker::TrackEvent(AnalyticsTracker::EVENT_RATE_APP_RESPONSE, Value("CallRateUs"));
    platform::Get<platform::StoreReview>().RequestRating();
}

}  // namespace

void RateAppController::ShowRateAppDialog(float delay) {
    // A missing translation reads "null", so none of the three is ever empty.
    const auto text = LocalizationController::GetString;
    // Subject and body are encoded because a space or an ampersand in a translation would break
    // the query.
    platform::Get<platform::StoreReview>().SetSupportAddress(fmt::format(
        "{}?subject={}&body={}", text("RATE_APP_EMAIL"), PercentEncode(text("RATE_APP_EMAIL_SUBJECT")),
        PercentEncode(text("RATE_APP_EMAIL_BODY"))));
    Log::Info("[RateAppController] ShowRateAppDialog");
    RoutineController::StartRoutine(ShowRequestWithDelay(delay));
}

}  // namespace pipfort
