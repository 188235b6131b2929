// The public chat channel, which the player is in while the menu is loaded. Each return from a match brings
// a new service, so nothing that lives longer may keep one.
#pragma once

#include <string>

#include "app/container/disposable.h"

namespace pipfort {

// Of a line and of a mute's reason, in UTF-16 units.
inline constexpr int kMaxChatTextLength = 200;
inline constexpr int kMaxMuteHours = 72;

class IChatService : public IDisposable {
public:
    // The line is shown when the server sends it back.
    virtual void SendChatMessage(const std::string& messageText) = 0;
    // `time` is in hours.
    virtual void MuteUser(int userId, int time, const std::string& reasonText) = 0;
    // Both as they were when the channel was joined; the mute is in seconds.
    virtual bool IsModerator() const = 0;
    virtual int MuteTimeLeft() const = 0;
};

}  // namespace pipfort
