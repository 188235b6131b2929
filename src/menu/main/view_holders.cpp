/*
 * Wires the two buttons of a daily bonus: one reports the day and claims the bonus, the other
 * opens the popup of the chest.
 */
#include "menu/main/view_holders.h"

#include "api/records/logic_records.h"
#include "app/common_controller.h"
#include "engine/base/numbers.h"
#include "engine/ui/button.h"
#include "services/analytics/analytics_tracker.h"

namespace pipfort {

BonusItem::BonusItem(Object& owner) : Component(owner) {
    Find<Button>("TakeButton").SetAction(this, &BonusItem::TakeButton);
    Find<Button>("ChestButton").SetAction(this, &BonusItem::OnChestClick);
}

void BonusItem::TakeButton() {
    // The day is read back from the label, so the label must hold a plain number by the time the
    // button is pressed.
    AnalyticsTracker::TrackEvent(AnalyticsTracker::EVENT_DAILY_BONUS, "rewardDay",
                                 ParseInt(dayText->GetText()).value());
    CommonController::LogicIncVar("login", kDailyBonusTreeID);
}

void BonusItem::OnChestClick() {
    CommonController::ShowPopup<IPopupChestService>({IPopupChestService::Source::DailyReward, chestID});
}

}  // namespace pipfort
