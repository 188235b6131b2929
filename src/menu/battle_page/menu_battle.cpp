/*
 * Drives the battle page's buttons: popups, the two match modes, rewarded ads, the co-op keys with
 * their countdown, and the chest. The constructor finds the widgets, OnCreate sets the fixed
 * actions, and OnStart subscribes to the events that OnDestroy drops. SetButtons, InitPvEButton
 * and PvEChestProgress bring in new state and swap a button's action to suit it, so what a tap
 * does depends on the latest call. The ad buttons are shown or hidden from the current state by
 * their refresh methods, and the tutorial's step has a subscription list of its own, which Restore
 * empties.
 */
#include "menu/battle_page/menu_battle.h"

#include <cmath>

#include <fmt/format.h>

#include "app/common_controller.h"
#include "app/main_controller.h"
#include "app/routines/routine_controller.h"
#include "app/ui/visibility.h"
#include "battle/dice/dice_attributes.h"
#include "engine/base/numbers.h"
#include "engine/runtime/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "menu/collection/dice_cells.h"
#include "menu/main/main_scene_manager.h"
#include "menu/main/tutorial_stage.h"
#include "menu/road/items_container.h"
#include "services/ads/ad_controller.h"
#include "services/analytics/analytics_tracker.h"

namespace pipfort {
namespace {

constexpr int kAboveTutorialFade = 11;

}  // namespace

// The lookups fill the members before OnCreate or OnStart uses them. The road cell's component is
// written with its namespace because the member ItemsContainer hides the type of the same name.
MenuBattle::MenuBattle(Object& owner)
    : Component(owner),
      mainHand(FindSeries<DiceContainer>("HandSlot", kDeckSize)),
      toggles(HandSelectionUIToggle::BindAll(owner)),
      rewardsRatingProgress(Find<ScrollView>("Road")),
      rewardsRatingProgressRect(Find("RoadWindow")),
      ItemsContainer{"RoadCell", "menu/battle/RoadCell",
                     [](Object& cell) { cell.Add<pipfort::ItemsContainer>(); }},
      ratingSlider(Find<ProgressBar>("RatingSlider")),
      recordSlider(Find<ProgressBar>("RecordSlider")),
      scoreSlider(Find<ProgressBar>("ScoreSlider")),
      sliderRatingText(Find<Text>("SliderRatingText")),
      sliderRecordText(Find<Text>("SliderRecordText")),
      vipLocker(Find("VipLocker")),
      userNameText(Find<Text>("UserNameText")),
      ratingText(Find<Text>("RatingText")),
      levelText(Find<Text>("RatingLevelText")),
      ratingLevelIcon(Find<Image>("RatingLevelIcon")),
      avatar(Find<Image>("Avatar")),
      avatarPreloader(Find("AvatarPreloader")),
      dailyBonusNotifyIcon(Find("DailyBonusNotifyIcon")),
      _pveKeysText(Find<Text>("PvEKeysText")),
      _timerText(Find<Text>("KeysTimerText")),
      _buyKeysPriceText(Find<Text>("BuyKeysPriceText")),
      _pveChestProgressText(Find<Text>("PvEChestProgressText")),
      _pvpButton(Find<Button>("PvPButton")),
      _pveButton(Find<Button>("PvEButton")),
      _pveChestButton(Find<Button>("PvEChestButton")),
      _pvpAdButton(Find<Button>("PvPAdButton")),
      _pveAdButton(Find<Button>("PvEAdButton")),
      _btnPVELocker(Find("PvELocker")),
      _pveChestAvailable(Find("PvEChestAvailable")),
      _pvpBoostEffect(Find("PvPBoostEffect")),
      _pveChestSlider(Find<ProgressBar>("PvEChestSlider")) {}

void MenuBattle::OnCreate() {
    Find<Button>("OptionButton").SetAction(this, &MenuBattle::OptionButton);
    Find<Button>("UserInfoButton").SetAction(this, &MenuBattle::UserInfoButton);
    Find<Button>("DailyBonusButton").SetAction(this, &MenuBattle::DailyBonusButton);
    _pveAdButton->SetAction(this, &MenuBattle::PvEAdButton);
    // The event component is both the subscriber and the object that the lambda captures by
    // reference. It sits on the scroll view's own object, so the two belong together.
    auto& event = rewardsRatingProgress->Owner().Add<ValueChangeEvent>();
    rewardsRatingProgress->scrolled.Subscribe(&event, [&event] { event.OnValueChange(kRoadScrollEvent); });
}

void MenuBattle::OnStart() {
    _subscriptions.Add<EventMessage::OnRelayJoinedLobby>(this, &MenuBattle::OnRelayJoinedLobby);
    _subscriptions.Add<EventMessage::OnRelayJoinedLobbyFailed>(this, &MenuBattle::OnRelayJoinedLobbyFailed);
    _subscriptions.Add<EventMessage::OnRelayDisconnect>(this, &MenuBattle::OnRelayDisconnect);
    _subscriptions.Add<EventMessage::StopMatchSearching>(this, &MenuBattle::OnStopMatchSearching);
    _subscriptions.Add<EventMessage::RewardAdAvailabilityChange>(this,
                                                                 &MenuBattle::OnRewardAdAvailabilityChange);
    // Sets the ad button from the current state, as the subscription above tells only of later
    // changes.
    InitPvPAdButton();
    // Covers a boost that was already running. One won on this page is shown by ActivatePvPBoost.
    _pvpBoostEffect->SetActive(MainController::IsPvPBusted());
}

void MenuBattle::OnDestroy() {
    // RoutineController runs these routines, and they use this page's members, so they must not
    // outlive it.
    StopIfAny(_pveKeysTimerRoutine);
    StopIfAny(_trainingLobbyWatchdog);
    _subscriptions.Clear();
    _tutorialSubscriptions.Clear();
}

// --- Buttons that open a popup

void MenuBattle::OptionButton() {
    CommonController::ShowPopup<IPopupOptionsService>();
}

void MenuBattle::UserInfoButton() {
    CommonController::ShowPopup<IPopupUserInfoService>({true});
}

void MenuBattle::DailyBonusButton() {
    CommonController::ShowPopup<IPopupDailyBonusService>();
}

void MenuBattle::StartPvPButton() {
    Log::Error("StartPvPButton");
    _isPvP = true;
    CommonController::ShowPopup<IPopupChooseBattleService>({true});
}

void MenuBattle::StartPvEButton() {
    Log::Error("StartPvEButton");
    _isPvP = false;
    CommonController::ShowPopup<IPopupChooseBattleService>({false});
}

// --- The tutorial's last step

void MenuBattle::SetButtons() {
    // On a new device it is the attributes that tell that the tutorial is over.
    RefreshPvPAdButton();
    if (CurrentTutorialStage() >= TutorialStage::Done) {
        // A step that is still armed ends with the next touch, which takes the fade and the highlight away.
        _pvpButton->SetAction(this, &MenuBattle::StartPvPButton);
        return;
    }
    // SetButtons can run more than once before the step ends, and a second subscription would call
    // Restore twice.
    if (_tutorialSubscriptions.IsEmpty())
        _tutorialSubscriptions.Add<EventMessage::Restore>(this, &MenuBattle::Restore);
    _pvpButton->Owner().SetSortOverride(kAboveTutorialFade);
    _pvpButton->SetAction(this, &MenuBattle::StartTutorialPvPButton);
}

// Skips the popup for choosing a battle and goes straight to the search, with 0 for a quick game.
void MenuBattle::StartTutorialPvPButton() {
    AnalyticsTracker::TrackEvent(AnalyticsTracker::EVENT_TUTORIAL, "state", "TUTORIAL_START_BT_PRESSED");
    StartPvPMatch(0);
}

void MenuBattle::Restore() {
    _pvpButton->Owner().SetSortOverride(std::nullopt);
    FinishTutorial();
    // The hint and its arrow go with it.
    MainSceneManager::Instance()->tutorialFade->SetActive(false);
    // Must follow FinishTutorial, since SetButtons goes by the tutorial stage: below Done it would
    // lift the button over the fade and arm the step again.
    SetButtons();
    _tutorialSubscriptions.Clear();
}

// --- Rewarded ads

void MenuBattle::InitPvPAdButton() {
    RefreshPvPAdButton();
    // The reward comes after the ad, when the page may be gone, so the part that touches its
    // members is wrapped in WhileAlive.
    _pvpAdButton->SetAction(
        [this] { AdController::ShowRewardedAd(WhileAlive([this] { ActivatePvPBoost(); })); });
}

void MenuBattle::ActivatePvPBoost() {
    EventController::Invoke<EventMessage::OnPvPBusted>();
    _pvpBoostEffect->SetActive(true);
    // Hidden directly and not through RefreshPvPAdButton, so this does not depend on IsPvPBusted
    // having changed already.
    _pvpAdButton->SetActive(false);
}

void MenuBattle::PvEAdButton() {
    // The callback uses nothing of the page, so unlike the boost it needs no WhileAlive.
    AdController::ShowRewardedAd(MainController::GetPvEAdKeys);
}

void MenuBattle::OnRewardAdAvailabilityChange() {
    RefreshPvEAdButton();
    RefreshPvPAdButton();
}

void MenuBattle::RefreshPvPAdButton() {
    // Needs an ad at hand, no running boost and a finished tutorial. Only the first has an event
    // here, so SetButtons also refreshes the button when the tutorial stage may have changed.
    _pvpAdButton->SetActive(AdController::IsRewardAdAvailable() && !MainController::IsPvPBusted() &&
                            CurrentTutorialStage() >= TutorialStage::Done);
}

void MenuBattle::RefreshPvEAdButton() {
    // The count is 0 until InitPvEButton supplies it, so an ad that becomes available earlier
    // leaves the button hidden.
    _pveAdButton->SetActive(_pveKeysMaxAdCount > 0 && AdController::IsRewardAdAvailable());
}

// --- Co-op keys and the co-op chest

void MenuBattle::InitPvEButton(int pveKeys, int pveMaxKeys, int pveKeysRefreshPeriod, int pveKeysRefreshPrice,
                               int pveKeysMaxAdCount) {
    // Stored ahead of the early return, as a later change in ad availability reads it.
    _pveKeysMaxAdCount = pveKeysMaxAdCount;
    _pveKeysText->SetText(fmt::format("{}/{}", pveKeys, pveMaxKeys));
    _btnPVELocker->SetActive(pveKeys <= 0);
    // With a key left the button opens the battle choice, and a countdown from an earlier call
    // must stop. Without one it offers to buy keys until the countdown ends.
    if (pveKeys > 0) {
        _pveButton->SetAction(this, &MenuBattle::StartPvEButton);
        StopIfAny(_pveKeysTimerRoutine);
        return;
    }
    _buyKeysPriceText->SetText(std::to_string(pveKeysRefreshPrice));
    _pveButton->SetAction([] {
        CommonController::ShowPopup<IPopupConfirmActionService>(
            {IPopupConfirmActionService::Action::BuyPvEKeys});
    });
    _pveKeysTimerRoutine =
        RoutineController::StartRoutine(PvEKeysTimerRoutine(pveKeysRefreshPeriod), "PvEKeysTimerRoutine");
    RefreshPvEAdButton();
}

// Offered every frame and written only while it shows, as the player may be on another page. Each second is
// told once it has gone, so the first count, a second in, is already one below the period.
Routine MenuBattle::PvEKeysTimerRoutine(int time) {
    const double start = Time::Now();
    // A fixed end time keeps long or uneven frames from adding up to an error.
    const double end = start + time;
    for (double left = time; left > 0; left = end - Time::Now()) {
        if (Time::Now() - start >= 1) {
            // Rounded up, so zero is not shown early: with a period of 90, 1.02 seconds in leaves
            // 88.98, shown as 89.
            _timerText->SetTextWhileDrawn(FormatHoursMinutesSeconds(static_cast<int>(std::ceil(left))));
        }
        co_await NextFrame();
    }
    // Written whether or not the page is drawn, because no later frame would repeat it.
    _timerText->SetText(FormatHoursMinutesSeconds(0));
    // The countdown itself gives the button back, without another InitPvEButton call. A period of
    // zero or less skips the loop and comes straight here.
    _pveButton->SetAction(this, &MenuBattle::StartPvEButton);
}

void MenuBattle::PvEChestProgress(int cur, int max) {
    _pveChestProgressText->SetText(fmt::format("{}/{}", cur, max));
    // 3 of 4 gives 0.75. A max of 0 would divide by zero, so the bar is full instead, which agrees
    // with the test below for 0 of 0.
    _pveChestSlider->SetValue(max > 0 ? static_cast<float>(cur) / static_cast<float>(max) : 1);
    _pveChestAvailable->SetActive(cur >= max);
    if (cur >= max) {
        _pveChestButton->SetAction([this] {
            // Until the next count: a double tap would open a second chest, which no popup shows.
            _pveChestButton->SetAction({});
            MainController::PvEChestOpen();
        });
    } else {
        _pveChestButton->SetAction([] {
            CommonController::ShowPopup<IPopupChestService>({IPopupChestService::Source::RatingLevels});
        });
    }
}

}  // namespace pipfort
