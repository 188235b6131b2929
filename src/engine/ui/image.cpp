/*
 * Hands sprite and enabled state to the template, remembering the sprite last set.
 */
#include "engine/ui/image.h"

namespace pipfort {

Sprite Image::GetSprite() const {
    return _sprite ? _sprite : Sprite(Read<std::string>("sprite"));
}

void Image::SetSprite(Sprite sprite) {
    // The name is read before the sprite is moved away.
    Owner().Set("sprite", sprite.Name());
    _sprite = std::move(sprite);
}

void Image::OnEnabledChanged() {
    Owner().Set("imageEnabled", IsEnabled());
}

}  // namespace pipfort
