// Opens a mail to the game's support in the player's own mail program.
#pragma once

#include <string>

#include "app/build_settings.h"
#include "platform/facility.h"
#include "platform/url_opener.h"

namespace pipfort {

// The subject goes into a link as it is, so it must not hold anything that a player wrote.
inline void WriteToSupport(const std::string& subject) {
    platform::Get<platform::UrlOpener>().Open(std::string("mailto:") + kBuildSettings.supportAddress +
                                              "?subject=" + subject);
}

}  // namespace pipfort
