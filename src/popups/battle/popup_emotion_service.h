// The bubble with one emote of either player. While it shows, further emotes do not.
#pragma once

#include "popups/popup_controller.h"

namespace pipfort {

class PopupEmotion final : public Component {
public:
    using Component::Component;

    void Init(int emoteID, bool isPlayer);
};

class PopupEmotionService final : public PopupController<IPopupEmotionService, PopupEmotion> {
public:
    PopupEmotionService() : PopupController("PopupEmotion") {}

    // An id without a picture shows nothing.
    void Show(const Args& args) override;

private:
    void Fill(PopupEmotion& view, const Args& args) override { view.Init(args.emoteID, args.isPlayer); }
};

}  // namespace pipfort
