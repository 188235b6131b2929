/*
 * Opens and closes the button panel of a die's card. Switching the card's toggle on scrolls the
 * list until the card is near the middle and shows one of two panels, depending on whether the die
 * can be upgraded. Switching it off, or a Restore event, stops the scrolling and hides both
 * panels. Holding the card for half a second offers the die for a deck slot without using a panel.
 */
#include "menu/collection/dice_context_menu.h"

#include "api/tables/dice_rows.h"
#include "app/routines/routine_controller.h"
#include "battle/dice/dice.h"
#include "engine/runtime/time.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "menu/collection/card_panels.h"

namespace pipfort {
namespace {

constexpr float kLongClickSeconds = 0.5f;
constexpr float kCenteringRate = 5;
constexpr float kCenteringTolerance = 0.5f;

template <class Panel>
Panel& ShowPanel(Ref<Panel>& panel, const char* view, Object& cell) {
    // Created on first use and then kept; later calls just enable it again, which also refreshes
    // its use button.
    if (!panel) panel = Object::Instantiate<Panel>(view, &cell);
    panel->SetActive(true);
    return *panel;
}

}  // namespace

DiceContextMenu::DiceContextMenu(Object& owner)
    : Component(owner), _diceContainer(owner.GetOrAdd<DiceContainer>()), _toggle(owner.GetOrAdd<Toggle>()) {
    _toggle->changed.Subscribe(this, &DiceContextMenu::OnValueChange);
}

void DiceContextMenu::OnCreate() {
    EventController::AddListener<EventMessage::Restore>(this, &DiceContextMenu::HideContextMenu);
}

void DiceContextMenu::OnDestroy() {
    EventController::RemoveListener<EventMessage::Restore>(this, &DiceContextMenu::HideContextMenu);
}

void DiceContextMenu::OnValueChange(bool isOn) {
    // A card without a die takes the other branch, which switches the toggle off again.
    if (isOn && _diceContainer->dice) {
        ContextMenuButton();
    } else {
        HideContextMenu();
    }
}

void DiceContextMenu::ContextMenuButton() {
    _routine = RoutineController::StartRoutine(CenteringRoutine(Owner().GetInParents<ScrollView>()),
                                               "CenteringRoutine");
    if (_diceContainer->CanUpgrade()) {
        ShowPanel(_popupUpgrade, "menu/dice/PopupUpgrade", Owner())
            .ShowPrice(_diceContainer->dice->Attributes().towersParams->levelupPrice);
    } else {
        ShowPanel(_popupInfoUse, "menu/dice/PopupInfoUse", Owner());
    }
}

void DiceContextMenu::HideContextMenu() {
    // The field is emptied first, because switching the toggle off can lead back here through
    // OnValueChange.
    StopIfAny(std::exchange(_routine, nullptr));
    _toggle->SetOn(false);
    if (_popupInfoUse) _popupInfoUse->SetActive(false);
    if (_popupUpgrade) _popupUpgrade->SetActive(false);
}

Routine DiceContextMenu::CenteringRoutine(Ref<ScrollView> list) {
    // The furthest scroll position; zero when the content fits into the list.
    const float end = std::max(0.0f, list->ContentSize().y - list->Owner().Size().y);
    const float belowMiddle = -list->Owner().FromCanvas(Owner().Position()).y;
    // With content of 1000 in a list of 400, the end is 600. At position 100, a card 150 below the
    // middle gives 250; at 500 it would give 650 and is held at 600.
    const float target = std::clamp(list->ContentPosition().y + belowMiddle, 0.0f, end);
    // Each frame covers a share of the remaining way, a tenth at 0.02 seconds: 100, 90, 81. That
    // alone would not reach the target exactly, so the tolerance ends the loop.
    while (std::abs(list->ContentPosition().y - target) > kCenteringTolerance) {
        co_await NextFrame();
        list->SetContentPosition(
            {0, Lerp(list->ContentPosition().y, target, kCenteringRate * Time::Delta())});
    }
}

void DiceContextMenu::OnPointerDown(const PointerEvent& /*event*/) {
    _longClickRoutine = RoutineController::StartRoutine(LongClickRoutine(), "LongClickRoutine");
}

void DiceContextMenu::OnPointerUp(const PointerEvent& /*event*/) {
    // A release within the half second cancels the long click.
    StopIfAny(std::exchange(_longClickRoutine, nullptr));
}

Routine DiceContextMenu::LongClickRoutine() {
    co_await WaitSeconds(kLongClickSeconds);
    // Checked after the wait, as the cell may have changed meanwhile.
    if (_diceContainer->dice) UseDice(*_diceContainer);
}

}  // namespace pipfort
