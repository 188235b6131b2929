// Lets the player choose between the social photo and the stored pictures.
#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "popups/popup_controller.h"

namespace pipfort {

// The header holds this type only by reference, so a forward declaration is enough here.
class ICharacterService;

class PopupChooseAvatar final : public Component {
public:
    using Component::Component;

    // The photo and six pictures.
    static constexpr int kChoiceCount = 7;

    // These initialisers run after the inherited constructor has built the base with its owner, so
    // Find can already search below it.
    Ref<Object> FacebookLoginObject = Find("SocialLoginOffer");
    Ref<Object> FacebookAvatarObject = Find("SocialPhoto");
    Ref<Object> FacebookAvatarPreloader = Find("SocialPhotoPreloader");
    Ref<Button> FacebookLoginBt = Find<Button>("SocialLoginButton");
    // Both by avatar id.
    std::vector<Ref<Toggle>> Toggles = FindSeries<Toggle>("Choice", kChoiceCount);
    // FindSeries gets the same count as for Toggles, so the valid indexes are 0 to 6 in both.
    std::vector<Ref<Image>> Avatars = FindSeries<Image>("Avatar", kChoiceCount);
};

class PopupChooseAvatarService final : public PopupController<IPopupChooseAvatarService, PopupChooseAvatar> {
public:
    using Dependencies = Inject<ICharacterService>;

    explicit PopupChooseAvatarService(ICharacterService& characterService);

private:
    void Fill(PopupChooseAvatar& view, const Args& args) override;
    void Refresh();
    void PutPhoto(const Sprite& photo);
    void Pick(int avatarID);

    // Held by reference and not owned, so it must outlive this controller.
    ICharacterService& _characterService;
};

}  // namespace pipfort
