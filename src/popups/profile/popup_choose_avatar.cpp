/*
 * Lets the player pick a stored avatar or their social photo, and keeps the toggles in step with
 * the chosen id. Fill wires each toggle once, and Refresh then redraws the state after a login or
 * a change of avatar. A pick stores the id first and announces it last, which leads back to
 * Refresh.
 */
#include "popups/profile/popup_choose_avatar.h"

#include "api/profile/i_character_service.h"
#include "app/main_controller.h"
#include "app/stored_assets.h"
#include "net/social/facebook_provider.h"
#include "net/social/social_user_profile.h"
#include "platform/facility.h"
#include "platform/social_login.h"

namespace pipfort {

PopupChooseAvatarService::PopupChooseAvatarService(ICharacterService& characterService)
    : PopupController("PopupChooseAvatar"), _characterService(characterService) {
    _subscriptions.Add<EventMessage::FBLoggedIn>(this, &PopupChooseAvatarService::Refresh);
    // The login also makes the photo the chosen avatar.
    _subscriptions.Add<EventMessage::OnAvatarChanged>(this, &PopupChooseAvatarService::Refresh);
}

void PopupChooseAvatarService::Fill(PopupChooseAvatar& view, const Args& /*args*/) {
    for (int id = 0; id < PopupChooseAvatar::kChoiceCount; ++id) {
        // The photo's place has no stored picture to show; PutPhoto fills it when the photo is
        // there.
        if (id != kSocialPhotoAvatarID) view.Avatars[id]->SetSprite(AvatarStorageSO::ForAvatarId(id));
        view.Toggles[id]->changed.Subscribe(this, [this, id](bool isOn) {
            // Choosing another avatar also switches the old toggle off, and that change must not
            // count as a pick.
            if (isOn) Pick(id);
        });
    }
    view.FacebookLoginBt->SetAction(MainController::FacebookLogin);
    Refresh();
}

void PopupChooseAvatarService::Refresh() {
    const auto view = LiveView();
    if (!view) return;
    for (int id = 0; id < PopupChooseAvatar::kChoiceCount; ++id) {
        // Silent, or each refresh would set off Pick, whose event calls Refresh again. With
        // avatarID 3, toggle 3 goes on and the others off.
        view->Toggles[id]->SetOnSilently(id == _characterService.AllAttrs()->avatarID);
    }

    const bool isLoggedIn = platform::Get<platform::SocialLogin>().IsLoggedIn();
    view->FacebookLoginObject->SetActive(!isLoggedIn);
    view->FacebookAvatarObject->SetActive(isLoggedIn);
    // Stays on until PutPhoto runs, so a load that brings no photo leaves it showing.
    view->FacebookAvatarPreloader->SetActive(true);
    if (!isLoggedIn) return;

    if (const Sprite photo = _characterService.FBAvatar()) return PutPhoto(photo);
    // Right after a first login the server does not hold the profile yet.
    std::string profileJSON = _characterService.AllAttrs()->facebook;
    // Falls back on the profile held by the social login, if there is one.
    if (profileJSON.empty()) {
        if (const auto profile = FacebookProvider::Instance().PlayerProfile())
            profileJSON = profile->ToJSONString(true);
    }
    _characterService.LoadAvatar(profileJSON, WhileAlive([this](const Sprite& photo) {
                                     if (photo) PutPhoto(photo);
                                 }));
}

void PopupChooseAvatarService::PutPhoto(const Sprite& photo) {
    // The popup may have closed during the load, but the avatar below is still updated.
    if (const auto view = LiveView()) {
        view->FacebookAvatarPreloader->SetActive(false);
        view->Avatars[kSocialPhotoAvatarID]->SetSprite(photo);
    }
    // Checked on arrival, since the player may have picked another avatar while the photo was
    // loading.
    if (_characterService.AllAttrs()->avatarID == kSocialPhotoAvatarID) _characterService.SetAvatar(photo);
}

void PopupChooseAvatarService::Pick(int avatarID) {
    _characterService.AllAttrs()->SetAvatarID(avatarID);
    if (avatarID == kSocialPhotoAvatarID) {
        // The answer puts the photo into the menu.
        _characterService.GetAllUserAttrs();
    } else {
        _characterService.SetAvatar(AvatarStorageSO::ForAvatarId(avatarID));
    }
    EventController::Invoke<EventMessage::OnAvatarChanged>();
}

}  // namespace pipfort
