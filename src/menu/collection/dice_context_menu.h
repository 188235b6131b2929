// The behaviour of an owned die's cell: a tap unfolds its panel and brings it to the middle of the page, and
// a long press takes the die straight into switch mode.
#pragma once

#include "app/routines/routine_task.h"
#include "engine/ui/pointer.h"
#include "menu/collection/dice_container.h"

namespace pipfort {

class PopupInfoUse;
class PopupUpgrade;
class ScrollView;
class Toggle;

class DiceContextMenu final : public Component, public IPressHandler {
public:
    explicit DiceContextMenu(Object& owner);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void OnValueChange(bool isOn);
    void ContextMenuButton();
    void HideContextMenu();
    Routine CenteringRoutine(Ref<ScrollView> list);
    Routine LongClickRoutine();

    Ref<DiceContainer> _diceContainer;
    Ref<Toggle> _toggle;
    // Each is made when it is first shown: most cells never open.
    Ref<PopupInfoUse> _popupInfoUse;
    Ref<PopupUpgrade> _popupUpgrade;
    RoutineTaskPtr _routine;
    RoutineTaskPtr _longClickRoutine;
};

}  // namespace pipfort
