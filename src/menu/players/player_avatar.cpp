/*
 * Switches between a picture and the preloader, and numbers each change so that a late photo can
 * be told from the one now awaited.
 */
#include "menu/players/player_avatar.h"

#include "api/profile/user_attributes.h"
#include "app/main_controller.h"
#include "app/stored_assets.h"

namespace pipfort {

void PlayerAvatar::Show(const Sprite& picture) {
    // Counting here as well outdates a photo that is still on its way.
    ++_changeCount;
    _picture->SetSprite(picture ? picture : AvatarStorageSO::Avatars().front());
    _picture->SetActive(true);
    _preloader->SetActive(false);
}

void PlayerAvatar::Show(int avatarID, const std::string& avatarURL) {
    if (avatarID == kSocialPhotoAvatarID && !avatarURL.empty()) {
        MainController::LoadUrlAvatar(avatarURL, AwaitPhoto());
    } else {
        Show(AvatarStorageSO::ForAvatarId(avatarID));
    }
}

std::function<void(const Sprite&)> PlayerAvatar::AwaitPhoto() {
    _picture->SetActive(false);
    _preloader->SetActive(true);
    // Two requests in a row may take the numbers 1 and 2; the photo of the first then finds 2 in
    // the counter and is dropped.
    return WhileAlive([this, change = ++_changeCount](const Sprite& photo) {
        if (change == _changeCount) Show(photo);
    });
}

}  // namespace pipfort
