// A player's picture, with the preloader that stands in while a photo is on its way (PlayerAvatar.qml).
#pragma once

#include <functional>
#include <string>

#include "engine/ui/image.h"

namespace pipfort {

class PlayerAvatar final : public Component {
public:
    using Component::Component;

    // An empty sprite shows the default picture.
    void Show(const Sprite& picture);
    // The stored picture of an id other than 0, else the photo at the address, else the default picture.
    void Show(int avatarID, const std::string& avatarURL);
    // Shows the preloader until the result is called. That does nothing once the avatar has been given
    // something else to show, so a late photo cannot land in a row that has moved on to another player.
    std::function<void(const Sprite&)> AwaitPhoto();

private:
    Ref<Image> _picture = Find<Image>("Picture");
    Ref<Object> _preloader = Find("AvatarPreloader");
    int _changeCount = 0;
};

}  // namespace pipfort
