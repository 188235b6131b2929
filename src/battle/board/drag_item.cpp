#include "battle/board/drag_item.h"

#include "battle/board/dice_slot.h"
#include "battle/dice/dice.h"
#include "battle/game_scene_manager.h"
#include "engine/scene/scene_manager.h"

namespace pipfort {

DragItem::DragItem(Object& owner) : Component(owner), _dice(owner.Get<Dice>()) {}

void DragItem::SetDraggable(bool isDraggable) {
    if (!isDraggable) PutBack();
    SetEnabled(isDraggable);
}

void DragItem::OnPointerDown(const PointerEvent& /*event*/) {
    _isPressed = true;
    EventController::Invoke<EventMessage::OnDragging>(_dice);
}

void DragItem::OnPointerUp(const PointerEvent& /*event*/) {
    Release();
}

void DragItem::OnBeginDrag(const PointerEvent& event) {
    _isDragging = true;
    if (_dice->isStatic) {
        Owner().SetSortOverride(1);
    } else {
        Owner().SetParent(GameSceneManager::Instance()->dragParent.Get());
    }
    // So that the slot under the finger gets the drop.
    Owner().SetBlocksInput(false);
    EventController::Invoke<EventMessage::OnDragging>(_dice);
    OnDrag(event);
}

void DragItem::OnDrag(const PointerEvent& event) {
    if (!_isDragging) return;
    Owner().SetPosition(event.position);
    EventController::Invoke<EventMessage::OnDragMove>();
}

void DragItem::OnEndDrag(const PointerEvent& /*event*/) {
    PutBack();
}

// A die that is destroyed under the finger gets no release, and the others would stay dimmed.
void DragItem::OnDisable() {
    if (!SceneManager::IsUnloading()) Release();
}

void DragItem::Release() {
    if (std::exchange(_isPressed, false)) EventController::Invoke<EventMessage::OnDraggingEnd>();
}

void DragItem::PutBack() {
    if (!std::exchange(_isDragging, false)) return;
    Owner().SetBlocksInput(true);
    if (_dice->isStatic) {
        Owner().SetSortOverride(std::nullopt);
        Owner().SetLocalPosition({});
        return;
    }
    _dice->diceSlot->Place(*_dice);
    // A die that appeared meanwhile has had this one's towers take the finger's place for their own.
    EventController::Invoke<EventMessage::SetBulletStartPos>();
}

}  // namespace pipfort
