// The pictures that players, and the bot, show each other during a match.
#pragma once

#include "app/container/disposable.h"

namespace pipfort {

// Emote ids count from 0.
inline constexpr int kEmoteCount = 8;

class IEmoteService : public IDisposable {
public:
    virtual void SendEmote(int id) = 0;
};

}  // namespace pipfort
