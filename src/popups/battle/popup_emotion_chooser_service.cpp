#include "popups/battle/popup_emotion_chooser_service.h"

namespace pipfort {

void PopupEmotionChooserService::Fill(PopupEmotionChooser& view, const Args& /*args*/) {
    for (int id = 0; id < kEmoteCount; ++id) {
        view.emoteButtons[id]->SetAction([this, id] {
            _emoteService.SendEmote(id);
            // Kept until it has faded out, so that the tray cannot open again over itself.
            if (const Ref<UIPopup> popup = Popup()) popup->Hide();
        });
    }
}

}  // namespace pipfort
