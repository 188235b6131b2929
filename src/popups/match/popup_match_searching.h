// The view of the popup that covers the menu while a match is being found or joined.
#pragma once

#include "app/routines/routine_task.h"
#include "engine/scene/component.h"

namespace pipfort {

class Button;
class Text;

class PopupMatchSearching final : public Component {
public:
    // Each name is also the key of its state line.
    enum class MatchState {
        MENU_BTN_MATCH_SEARCHING = 0,
        MENU_BTN_MATCH_FOUND = 1,
        MENU_BTN_MATCH_CANCEL = 2,
        MENU_BTN_MATCH_NOT_FOUND = 3,
        MENU_BTN_MATCH_REJOIN = 4,
        MENU_BTN_MATCH_WAIT_FOR_RESPONSE = 5,
        MENU_BTN_MATCH_USER_OFFLINE = 6,
        MENU_BTN_MATCH_USER_REFUSED = 7,
        MENU_BTN_CONNECTION_FAILED = 8,
    };

    explicit PopupMatchSearching(Object& owner);

    void State(MatchState state, bool buttonLock);

private:
    void OnDestroy() override;
    void CancelButton();
    Routine OnCancelButtonRoutine();

    Ref<Text> _stateText;
    Ref<Object> _state;
    Ref<Button> _button;
    MatchState _curMatchState = MatchState::MENU_BTN_MATCH_SEARCHING;
    RoutineTaskPtr _cancelRoutine;
};

}  // namespace pipfort
