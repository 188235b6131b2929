/*
 * Shows and clears the tutorial's steps, which other code names through Run. A step halts the
 * battle under the dark overlay and lifts what the player needs above it, and the step that ends
 * it must undo both. Buying and the merge gesture end only by a later Run. The power-up step also
 * ends on a touch: the overlay sends Restore, and OnOverlayTouched runs "End" if a die has been
 * dragged since the gesture was shown.
 */
#include "battle/tutorial_guide.h"

#include "battle/dice/dice.h"
#include "battle/game_scene_manager.h"
#include "engine/ui/text.h"
#include "services/analytics/analytics_tracker.h"

namespace pipfort {
namespace {

// The scene keeps the hints, the hands and the die under the finger above this.
constexpr int kLiftedOrder = 1;

void Lift(Object& object, bool isLifted) {
    // Lowering removes the override instead of setting another order.
    object.SetSortOverride(isLifted ? std::optional(kLiftedOrder) : std::nullopt);
}

void Halt(const GameSceneManager& view, bool endsOnTouch) {
    EventController::Invoke<EventMessage::Pause>(true);
    // Set on each halt, so that a touch setting from an earlier step does not carry over to this
    // one.
    view.tutorialFade->Get<TutorialOverlay>()->SetEnabled(endsOnTouch);
    view.tutorialFade->SetActive(true);
}

void Resume(const GameSceneManager& view) {
    view.tutorialFade->SetActive(false);
    EventController::Invoke<EventMessage::Pause>(false);
}

void AskForDice(const GameSceneManager& view) {
    Halt(view, false);
    Lift(*view.totalManaCanvas, true);
    view.tutorialGetDiceText->SetTerm("TUTORIAL_GET_DICE");
    view.tutorialGetDiceText->SetActive(true);
}

void EndBuying(const GameSceneManager& view) {
    view.tutorialGetDiceText->SetActive(false);
    Resume(view);
    Lift(*view.totalManaCanvas, false);
}

void ShowGesture(const GameSceneManager& view) {
    Halt(view, false);
    for (const Ref<Dice>& dice : DiceOn(view.userField)) {
        // Only fire dice are lifted and made draggable here; the others stay under the overlay.
        if (dice->Type() != DiceType::fire) continue;
        Lift(dice->diceSlot->Owner(), true);
        dice->SetDraggable(true);
    }
    view.tutorialMergeAnim->SetActive(true);
    view.tutorialMergeText->SetTerm("TUTORIAL_MERGE_GESTURE");
    view.tutorialMergeText->SetActive(true);
}

void EndGesture(const GameSceneManager& view) {
    view.tutorialMergeText->SetActive(false);
    view.tutorialMergeAnim->SetActive(false);
    Resume(view);
    // Goes over all slots, since after the merge a lifted slot may no longer hold a fire die. One
    // left lifted would show above the overlay in the power-up step.
    for (const Ref<DiceSlot>& slot : view.userField) Lift(slot->Owner(), false);
    for (const Ref<Dice>& dice : DiceOn(view.userField)) dice->SetDraggable(true);
}

void ShowPowerUps(const GameSceneManager& view, bool isShown) {
    if (isShown) {
        Halt(view, true);
    } else {
        Resume(view);
    }
    Lift(*view.upgradePanel, isShown);
    view.tutorialPowerUPAnim->SetActive(isShown);
}

}  // namespace

void TutorialOverlay::OnPointerDown(const PointerEvent& /*event*/) {
    EventController::Invoke<EventMessage::Restore>();
}

void TutorialGuide::StartListening() {
    _subscriptions.Add<EventMessage::OnDragging>(this, &TutorialGuide::OnDragging);
    _subscriptions.Add<EventMessage::Restore>(this, &TutorialGuide::OnOverlayTouched);
}

void TutorialGuide::Run(const std::string& step) {
    if (!IsTutorial()) return;
    const GameSceneManager& view = *GameSceneManager::Instance();
    if (step == "Start") {
        AskForDice(view);
    } else if (step == "GetDice") {
        // Changes only the text. The battle stays halted and the mana panel lifted until
        // "MoreDices".
        view.tutorialGetDiceText->SetTerm("TUTORIAL_GET_MORE_DICES");
    } else if (step == "MoreDices") {
        EndBuying(view);
    } else if (step == "Gesture") {
        _state = kTutorialGestureShown;
        ShowGesture(view);
    } else if (step == "OnMergeEnd") {
        EndGesture(view);
    } else if (step == "PowerUP") {
        ShowPowerUps(view, true);
    } else if (step == "End") {
        // Leaves kTutorialDragged, so another touch cannot run "End" a second time.
        _state = kTutorialEnded;
        ShowPowerUps(view, false);
    }
    // Reached by a step name not listed above as well: it changes nothing on screen but is still
    // tracked.
    AnalyticsTracker::TrackEvent(AnalyticsTracker::EVENT_TUTORIAL, "state", step);
}

void TutorialGuide::OnDragging(Ref<Dice> /*dice*/) {
    // Drags before the gesture is shown do not count, and later ones change nothing.
    if (_state == kTutorialGestureShown) _state = kTutorialDragged;
}

void TutorialGuide::OnOverlayTouched() {
    if (_state == kTutorialDragged) Run("End");
}

}  // namespace pipfort
