// Keeps the realtime client in the lobby, takes it into a match's room, and starts the battle scene for all
// members once that room is full.
#pragma once

#include "app/bus/subscriptions.h"
#include "app/routines/routine_task.h"
#include "battle/realtime/i_relay_service.h"
#include "relay/listener.h"

namespace pipfort {

class RelayService final : public IRelayService, private relay::Listener {
public:
    RelayService();

    bool IsRegionSwitched() const override { return _isRegionSwitched; }
    void SetIsRegionSwitched(bool isRegionSwitched) override { _isRegionSwitched = isRegionSwitched; }

    void JoinOrCreateRoom(const std::string& roomID, std::uint8_t maxPlayers, GameMode mode) override;
    void CreateRoom(const std::string& roomID, std::uint8_t maxPlayers, GameMode mode) override;
    bool JoinRoom(const std::string& region, const std::string& roomID, GameMode mode) override;
    bool RejoinRoom(const std::string& region, const std::string& roomID) override;
    void StartConnect() override;
    void Dispose() override;

private:
    void OnSceneLoaded(int scene);
    void OnApplicationPause(bool pause);

    void OnStateChanged(relay::ClientState from, relay::ClientState to) override;
    void OnConnected() override;
    void OnDisconnected(relay::DisconnectCause cause) override;
    void OnJoinedLobby() override;
    void OnCreatedRoom() override;
    void OnJoinedRoom() override;
    void OnCreateRoomFailed(std::int16_t code, const std::string& message) override;
    void OnJoinRoomFailed(std::int16_t code, const std::string& message) override;
    void OnJoinRandomFailed(std::int16_t code, const std::string& message) override;
    void OnLeftRoom() override;
    void OnPlayerEntered(const relay::Player& player) override;
    void OnPlayerLeft(const relay::Player& player) override;
    void OnMasterClientSwitched(const relay::Player& master) override;
    void OnPlayerPropertiesChanged(const relay::Player& player, const relay::Properties& changes) override;

    void AttachToClient();
    void Connecting();
    void Disconnect();
    // True when the client's connection serves that region.
    bool AskForRegion(const std::string& region);
    void SwitchRegion();
    void CheckRoom();

    Routine ConnectingToLobbyRoutine();
    Routine DisconnectingRoutine();
    Routine StartGameSceneRoutine();
    Routine TimerToLeaveRoomRoutine();

    bool _isRegionSwitched = false;
    // The fixed region of the next connection, unless empty.
    std::string _region;
    // The coming disconnect only resets the region, and is not announced.
    bool _regionSwitchTrigger = false;
    RoutineTaskPtr _timerToLeaveRoom;
    RoutineTaskPtr _connectingRoutine;
    RoutineTaskPtr _disconnectingRoutine;
    Subscriptions _subscriptions;
};

}  // namespace pipfort
