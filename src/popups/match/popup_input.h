// Takes one line of text: the player's name, or the id of a player to invite.
#pragma once

#include "app/routines/routine_task.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "popups/popup_controller.h"

namespace pipfort {

class ICharacterService;
class IMatchmakingService;
class IPopupService;

// The view handles only focus and submission; PopupInputService::Fill sets the texts and the
// button's action.
class PopupInput final : public Component {
public:
    using Component::Component;

    Ref<Text> titleText = Find<Text>("TitleText");
    Ref<InputField> inputField = Find<InputField>("InputField");
    Ref<Button> button = Find<Button>("ConfirmButton");
    // Held as a plain Object because the service only shows or hides it.
    Ref<Object> closeBt = Find("CloseButton");

private:
    void OnStart() override;
    Routine FocusRoutine();
};

// Binds the one button to ConfirmName or ConfirmID on each Fill, replacing the action of the
// question asked before.
class PopupInputService final : public PopupController<IPopupInputService, PopupInput> {
public:
    using Dependencies = Inject<IMatchmakingService, IPopupService, ICharacterService>;

    PopupInputService(IMatchmakingService& matchmakingService, IPopupService& popupService,
                      ICharacterService& characterService);

private:
    void Fill(PopupInput& view, const Args& args) override;
    // An empty field confirms the placeholder as the name.
    void ConfirmName(const std::string& placeholder);
    // Sends nothing and keeps the popup open unless the field holds a whole number.
    void ConfirmID(bool isPvp);

    IMatchmakingService& _matchmakingService;
    IPopupService& _popupService;
    ICharacterService& _characterService;
};

}  // namespace pipfort
