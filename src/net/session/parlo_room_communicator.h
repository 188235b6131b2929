// The session with the server of one match room. It logs in as the game session's user, joins its room and
// goes away when the room ends. It never restores itself: its failure fails the game session too.
#pragma once

#include <concepts>
#include <string>

#include "net/session/parlo_communicator.h"

namespace pipfort {

class ParloRoomCommunicator : public ParloCommunicator {
public:
    // The caller starts it.
    template <std::derived_from<ParloRoomCommunicator> T = ParloRoomCommunicator>
    static T& Create(std::string roomType, int roomId, Ref<ParloCommunicator> gameCommunicator,
                     std::string webSocketUrl) {
        T& room = Object::Create("ParloRoomCommunicator").Add<T>();
        room.SetRoom(std::move(roomType), roomId, std::move(webSocketUrl));
        room.SetGameCommunicator(gameCommunicator);
        return room;
    }

    explicit ParloRoomCommunicator(Object& owner);

    Event<> RoomJoined;

    // Each login of the game session connects the room again.
    void SetGameCommunicator(Ref<ParloCommunicator> communicator);
    void InitClient() override;
    void Dispose() override;

protected:
    void OnConnectionFailed() override;
    void ProcessParloMessage(const Record& data, bool original) override;
    void AnalyticsTrackConnectionSucceeded() const override;
    void AnalyticsTrackConnectionFailed() const override;
    Event<>& ReadyForRequests() override { return RoomJoined; }

    virtual void OnRoomJoin(const Record& data);
    virtual void OnRoomLeave(const Record& /*data*/) { Dispose(); }
    virtual void OnRoomLeft(const Record& /*data*/) {}
    virtual void OnRoomDead(const Record& /*data*/) { Dispose(); }
    // `msg` is null unless the broadcast succeeded and holds a JSON object.
    virtual void OnRoomBroadcast(const std::string& /*errorCode*/, const Record& /*msg*/) {}

private:
    void SetRoom(std::string roomType, int roomId, std::string webSocketUrl);
    void OnGameLogin() { InitClient(); }

    Ref<ParloCommunicator> _gameCommunicator;
    std::string _roomType;
    int _roomId = 0;
    std::string _webSocketUrl;
};

}  // namespace pipfort
