// The holder of the connection to the realtime rooms. What comes of each request is raised on the event bus.
#pragma once

#include <cstdint>
#include <string>

#include "app/container/disposable.h"
#include "battle/game_mode.h"

namespace pipfort {

class IRelayService : public IDisposable {
public:
    // A join needed a new connection first: its caller repeats it once the lobby has been reached.
    virtual bool IsRegionSwitched() const = 0;
    virtual void SetIsRegionSwitched(bool isRegionSwitched) = 0;

    // A room for a local match, which keeps no seat for a player who has left.
    virtual void JoinOrCreateRoom(const std::string& roomID, std::uint8_t maxPlayers, GameMode mode) = 0;
    // A room that can be rejoined.
    virtual void CreateRoom(const std::string& roomID, std::uint8_t maxPlayers, GameMode mode) = 0;
    // Both say whether the request was sent. An empty `roomID` joins any room of that mode.
    virtual bool JoinRoom(const std::string& region, const std::string& roomID, GameMode mode) = 0;
    virtual bool RejoinRoom(const std::string& region, const std::string& roomID) = 0;

    // A client that is still connected only disconnects; call this again on OnRelayDisconnect.
    virtual void StartConnect() = 0;
};

}  // namespace pipfort
