/*
 * Shows an emote's picture by its id, marked as the player's own or not, and drops a request whose
 * id lies outside 0 to kEmoteCount - 1.
 */
#include "popups/battle/popup_emotion_service.h"

#include "battle/social/i_emote_service.h"
#include "engine/base/text.h"
#include "engine/ui/image.h"

namespace pipfort {

void PopupEmotion::Init(int emoteID, bool isPlayer) {
    Owner().Set("own", isPlayer);
    Find<Image>("Emote").SetSprite(fmt::format("emotes/{}", emoteID));
}

void PopupEmotionService::Show(const Args& args) {
    const int emoteID = args.emoteID;
    if (emoteID >= 0 && emoteID < kEmoteCount) PopupController::Show(args);
}

}  // namespace pipfort
