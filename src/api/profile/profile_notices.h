// What the profile service has for the main menu's own widgets. A reply can arrive in any scene: while the
// menu is not loaded, nobody listens.
#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/ui/sprite.h"

namespace pipfort {

struct ProfileNotices {
    // The first name given on this device.
    static inline Event<const std::string&> Named;
    static inline Event<const Sprite&> AvatarReady;
    // The server has refused something for want of this currency.
    static inline Event<> HardMoneyLacking;
    static inline Event<> SoftMoneyLacking;
};

}  // namespace pipfort
