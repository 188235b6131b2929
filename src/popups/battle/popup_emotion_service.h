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
    void ShowPopup(const PopupArgs& args) override;

private:
    void Fill(PopupEmotion& view, const PopupArgs& args) override {
        view.Init(args.At<int>(0), args.At<bool>(1));
    }
};

}  // namespace pipfort
