// The tray from which the player picks an emote to send.
#pragma once

#include <vector>

#include "battle/social/i_emote_service.h"
#include "engine/ui/button.h"
#include "popups/popup_controller.h"

namespace pipfort {

class PopupEmotionChooser final : public Component {
public:
    using Component::Component;

    // By emote id.
    std::vector<Ref<Button>> emoteButtons = FindSeries<Button>("Emote", kEmoteCount);
};

class PopupEmotionChooserService final
    : public PopupController<IPopupEmotionChooserService, PopupEmotionChooser> {
public:
    using Dependencies = Inject<IEmoteService>;

    explicit PopupEmotionChooserService(IEmoteService& emoteService)
        : PopupController("PopupEmotionChooser"), _emoteService(emoteService) {}

private:
    void Fill(PopupEmotionChooser& view, const Args& args) override;

    IEmoteService& _emoteService;
};

}  // namespace pipfort
