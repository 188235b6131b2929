#include "popups/battle/popup_emotion_service.h"

#include "battle/social/i_emote_service.h"
#include "engine/base/text.h"
#include "engine/ui/image.h"

namespace pipfort {

void PopupEmotion::Init(int emoteID, bool isPlayer) {
    Owner().Set("own", isPlayer);
    Find<Image>("Emote").SetSprite(fmt::format("emotes/{}", emoteID));
}

void PopupEmotionService::ShowPopup(const PopupArgs& args) {
    const int emoteID = args.At<int>(0);
    if (emoteID >= 0 && emoteID < kEmoteCount) PopupController::ShowPopup(args);
}

}  // namespace pipfort
