/*
 * Drives the realtime client through connecting, entering the lobby, joining a room and loading
 * the game scene, and turns its callbacks into bus messages. StartConnect registers this object as
 * listener and Disconnect removes it, so each new connection has to start there. Routines act as
 * timeouts for the lobby, for a disconnect and for a room that does not fill. A join in another
 * region records that region and drops the connection; the next StartConnect then uses it.
 */
#include "battle/realtime/relay_service.h"

#include "app/async_scene_loader.h"
#include "app/debug_mode.h"
#include "app/routines/routine_controller.h"
#include "app/scenes.h"
#include "battle/realtime/dice_battle_pool.h"
#include "battle/realtime/realtime.h"
#include "engine/base/log.h"
#include "engine/scene/scene_manager.h"
#include "menu/main/tutorial_stage.h"
#include "net/auth/parlo_auth_communicator.h"
#include "net/parlo_config.h"
#include "platform/device_identity.h"
#include "services/analytics/analytics_tracker.h"

namespace pipfort {
namespace {

constexpr auto kTag = "<color=blue>[RelayService]: </color>";
constexpr auto kGameModeKey = "gm";
constexpr auto kReadyKey = "Ready";

constexpr std::uint8_t kRandomRoomPlayers = 2;
// An emptied room made by CreateRoom stays open to a rejoin for 110 seconds.
constexpr std::int32_t kEmptyRoomTtlMs = 110'000;
constexpr int kLobbyWaitSeconds = 11;
constexpr double kDisconnectWaitSeconds = 10;
constexpr double kFullRoomWaitSeconds = 10;

relay::Properties PropertiesFor(GameMode mode) {
    return {{kGameModeKey, mode}};
}

relay::RoomOptions OptionsFor(std::uint8_t maxPlayers, GameMode mode) {
    // The mode is also listed as a lobby property; JoinRoom filters by the same key when it looks
    // for a random room.
    return {.maxPlayers = maxPlayers, .properties = PropertiesFor(mode), .lobbyProperties = {kGameModeKey}};
}

std::string BestRegion() {
    const std::string& summary = Realtime().BestRegionSummary();
    // Takes the text before the first semicolon, so "eu;40" gives "eu". Without a semicolon the
    // whole summary is returned.
    return summary.substr(0, summary.find(';'));
}

}  // namespace

RelayService::RelayService() {
    Realtime().SetOfflineMode(DebugMode::offlineMode);
    // Offline there is never a connection to start.
    if (DebugMode::offlineMode) AttachToClient();
    _subscriptions.Add<EventMessage::OnSceneLoaded>(this, &RelayService::OnSceneLoaded);
    _subscriptions.Add<EventMessage::OnApplicationPause>(this, &RelayService::OnApplicationPause);
}

void RelayService::Dispose() {
    Log::Error("RelayService is disposed");
    Realtime().RemoveListener(*this);
    _subscriptions.Clear();
}

void RelayService::OnSceneLoaded(int scene) {
    // Other scenes leave the flag set, so it outlasts the reconnect for the caller that has to
    // repeat its join.
    if (scene == kMainSceneIndex || scene == kGameSceneIndex) _isRegionSwitched = false;
}

// The master runs the match for both players, which it cannot do from the background.
void RelayService::OnApplicationPause(bool pause) {
    AnalyticsTracker::TrackEvent(AnalyticsTracker::EVENT_APP_PAUSE, "pause", pause);
    const auto others = Realtime().OtherPlayers();
    // The role goes to the first of the other players and is not taken back here on resume. Alone
    // in the room, the client keeps it.
    if (pause && Realtime().IsMasterClient() && !others.empty()) Realtime().SetMasterClient(*others.front());
}

// --- The connection

void RelayService::StartConnect() {
    if (Realtime().IsConnected()) {
        // A disconnect that a region reset has begun raises nothing when it ends, and is announced by this
        // routine instead.
        _disconnectingRoutine =
            RoutineController::StartRoutine(DisconnectingRoutine(), "DisconnectingRoutine");
        Realtime().Disconnect();
        return;
    }
    // Left running, this routine would call Disconnect up to ten seconds later and tear down the
    // new connection.
    StopIfAny(_disconnectingRoutine);
    // Disconnect has removed the listener, so it is added again before connecting, or the
    // callbacks of the new connection would not arrive here.
    AttachToClient();
    Connecting();
}

void RelayService::AttachToClient() {
    Realtime().AddListener(*this);
    Realtime().SetPool(std::make_unique<DiceBattlePool>());
}

void RelayService::Connecting() {
    Log::Error("Connecting _region - {}", _region);
    // An empty region leaves the client's setting as it is, which after a reset in OnLeftRoom is
    // no fixed region.
    if (!_region.empty()) Realtime().SetFixedRegion(_region);
    Realtime().Connect({.url = relay::RelayUrl(ParloConfig::Instance().ServerWebsocketURL()),
                        .userId = std::to_string(ParloAuthCommunicator::UserID()),
                        .loginToken = ParloAuthCommunicator::LoginToken(),
                        .version = platform::Get<platform::DeviceIdentity>().App().version});
}

void RelayService::OnStateChanged(relay::ClientState from, relay::ClientState to) {
    Log::Warning("{}StateChanged: {}  =>  {}", kTag, relay::ToString(from), relay::ToString(to));
}

void RelayService::OnConnected() {
    // A client that has asked for a room meanwhile has no use for the lobby.
    if (Realtime().JoinLobby()) {
        _connectingRoutine = RoutineController::StartRoutine(ConnectingToLobbyRoutine(), "ConnectingToLobby");
    }
    Log::Info("{}Connected to {} region", kTag, Realtime().CloudRegion());
}

Routine RelayService::ConnectingToLobbyRoutine() {
    for (int waited = 0; waited < kLobbyWaitSeconds; ++waited) {
        // Checked at once and then every second, 11 times in all, so the wait is given up after
        // about 11 seconds. Being in a room counts as success too.
        if (Realtime().InLobby() || Realtime().InRoom()) co_return;
        co_await WaitSeconds(1);
    }
    Log::Error("Connecting to Lobby is failed");
    Realtime().Disconnect();
    EventController::Invoke<EventMessage::OnRelayJoinedLobbyFailed>();
}

void RelayService::OnJoinedLobby() {
    // Ends the lobby timeout now instead of at its next check.
    StopIfAny(_connectingRoutine);
    EventController::Invoke<EventMessage::OnRelayJoinedLobby>();
    Log::Info("{}Joined to the lobby", kTag);
}

void RelayService::OnDisconnected(relay::DisconnectCause cause) {
    Log::Error("{}OnDisconnected {}", kTag, relay::ToString(cause));
    Disconnect();
}

Routine RelayService::DisconnectingRoutine() {
    co_await WaitSeconds(kDisconnectWaitSeconds);
    Log::Info("{}Disconnecting state is - {}", kTag, relay::ToString(Realtime().State()));
    // Reached when StartConnect has not been called again within ten seconds of the disconnect,
    // since that call stops this routine.
    Disconnect();
}

void RelayService::Disconnect() {
    Log::Error("RelayService Disconnect");
    // Removed before the forced disconnect, so that nothing reported during it can come back into
    // this object.
    Realtime().RemoveListener(*this);
    Realtime().ForceDisconnected();
    StopIfAny(_connectingRoutine);
    StopIfAny(_timerToLeaveRoom);
    // The trigger silences one announcement and is cleared by the same step, so the next
    // disconnect is announced again.
    if (!std::exchange(_regionSwitchTrigger, false))
        EventController::Invoke<EventMessage::OnRelayDisconnect>();
}

// --- Entering a room

void RelayService::JoinOrCreateRoom(const std::string& roomID, std::uint8_t maxPlayers, GameMode mode) {
    Realtime().JoinOrCreateRoom(roomID, OptionsFor(maxPlayers, mode));
}

void RelayService::CreateRoom(const std::string& roomID, std::uint8_t maxPlayers, GameMode mode) {
    relay::RoomOptions options = OptionsFor(maxPlayers, mode);
    // These two settings are what makes the room rejoinable: a player's seat does not expire while
    // the room exists. JoinOrCreateRoom leaves both at their defaults.
    options.playerTtlMs = relay::kUnlimitedTtl;
    options.emptyRoomTtlMs = kEmptyRoomTtlMs;
    Realtime().CreateRoom(roomID, options);
}

bool RelayService::JoinRoom(const std::string& region, const std::string& roomID, GameMode mode) {
    // A random join ignores the region and does not switch it; a false result here starts no
    // reconnect.
    if (roomID.empty()) return Realtime().JoinRandomRoom(PropertiesFor(mode), kRandomRoomPlayers);
    // The request is sent only if the region is already the fixed one. With "eu" asked and "us"
    // fixed, nothing is sent and the switch begins; a request that the client refuses takes the
    // same path.
    if (AskForRegion(region) && Realtime().JoinRoom(roomID)) return true;
    SwitchRegion();
    return false;
}

// A client that is still in the room is refused the request, and gets back in over a new connection.
bool RelayService::RejoinRoom(const std::string& region, const std::string& roomID) {
    if (AskForRegion(region) && Realtime().RejoinRoom(roomID)) return true;
    SwitchRegion();
    return false;
}

bool RelayService::AskForRegion(const std::string& region) {
    // Stored even when it differs, because Connecting reads it to fix the region of the next
    // connection.
    _region = region;
    Log::Info("{}Room region - {}, fixed - {}", kTag, _region, Realtime().FixedRegion());
    return _region == Realtime().FixedRegion();
}

void RelayService::SwitchRegion() {
    // Set before StartConnect, so the flag is already up when a disconnect is announced and the
    // caller decides whether to repeat the join.
    _isRegionSwitched = true;
    StartConnect();
}

void RelayService::OnCreatedRoom() {
    Log::Info("{}Room is created", kTag);
}

// A match's room that its owner cannot create is as closed to it as one that cannot be joined, and the
// search ends the same way.
void RelayService::OnCreateRoomFailed(std::int16_t code, const std::string& message) {
    Log::Info("{}OnCreateRoomFailed {} {}", kTag, code, message);
    EventController::Invoke<EventMessage::OnJoinRoomFailed>(code, message);
}

void RelayService::OnJoinRandomFailed(std::int16_t code, const std::string& message) {
    Log::Info("{}OnJoinRandomFailed {} {}", kTag, code, message);
}

void RelayService::OnJoinRoomFailed(std::int16_t code, const std::string& message) {
    Log::Info("{}OnJoinRoomFailed {} {}", kTag, code, message);
    EventController::Invoke<EventMessage::OnJoinRoomFailed>(code, message);
}

// --- In the room

void RelayService::OnJoinedRoom() {
    // These matches do not wait for a second player, so the scene is loaded without checking the
    // room or pausing dispatch.
    if (Realtime().IsOfflineMode() || CurrentTutorialStage() == TutorialStage::TrainingMatch) {
        AsyncSceneLoader::Instance()->LoadAsyncScene(kGameSceneName, true, AsyncSceneLoader::HidePanel);
        return;
    }
    CheckRoom();
    EventController::Invoke<EventMessage::OnPlayerJoined>();
    Log::Info("{}Joined to room with userID {}", kTag, Realtime().LocalPlayer().userId);
}

void RelayService::OnPlayerEntered(const relay::Player& player) {
    // A returning player finds the match under way, so neither the timer nor the scene load is
    // started again.
    if (!player.hasRejoined) CheckRoom();
}

void RelayService::CheckRoom() {
    const relay::Room* room = Realtime().CurrentRoom();
    if (!room) return;
    Log::Error("CheckRoom - PlayerList count {} max players {}", room->players.size(), room->maxPlayers);
    // With two seats, the first player to arrive starts the timer, and the second makes the counts
    // equal and gets past this check. A local player who has rejoined passes even if the other
    // seat is empty.
    if (room->players.size() != room->maxPlayers && !Realtime().LocalPlayer().hasRejoined) {
        _timerToLeaveRoom =
            RoutineController::StartRoutine(TimerToLeaveRoomRoutine(), "TimerToLeaveRoomRoutine");
        return;
    }
    StopIfAny(_timerToLeaveRoom);
    // The other member follows the master's load. A scene that is already up would never end the pause.
    if (!Realtime().IsMasterClient() || SceneManager::ActiveScene().name == kGameSceneName) return;
    // Holds back incoming events until the scene can receive them. The load's callback in
    // StartGameSceneRoutine lifts the pause, so that callback has to run.
    Realtime().SetDispatchPaused(true);
    RoutineController::StartRoutine(StartGameSceneRoutine(), "StartGameRoutine");
}

Routine RelayService::StartGameSceneRoutine() {
    co_await NextFrame();
    AsyncSceneLoader::Instance()->LoadAsyncScene(kGameSceneName, true, [] {
        Realtime().SetDispatchPaused(false);
        AsyncSceneLoader::HidePanel();
    });
}

Routine RelayService::TimerToLeaveRoomRoutine() {
    co_await WaitSeconds(kFullRoomWaitSeconds);
    // Runs unless CheckRoom has found the room full, or Disconnect has been called, within ten
    // seconds.
    Realtime().LeaveRoom(false);
}

void RelayService::OnPlayerPropertiesChanged(const relay::Player& player, const relay::Properties& changes) {
    // The presence of the key is enough, its value is not read. The player's own change is
    // skipped.
    if (player.seat != Realtime().LocalPlayer().seat && changes.contains(kReadyKey)) {
        EventController::Invoke<EventMessage::OnOtherPlayerReady>();
    }
}

void RelayService::OnMasterClientSwitched(const relay::Player& master) {
    Log::Info("{}OnMasterClientSwitched to {}", kTag, master.seat);
    EventController::Invoke<EventMessage::OnMasterClientSwitched>(std::string(master.userId));
}

void RelayService::OnPlayerLeft(const relay::Player& player) {
    Log::Info("{}OnPlayerLeftRoom {}", kTag, player.userId);
}

void RelayService::OnLeftRoom() {
    Log::Error("fixed - {}, best - {}", Realtime().FixedRegion(), BestRegion());
    if (!Realtime().IsOfflineMode() && Realtime().FixedRegion() != BestRegion()) {
        Log::Error("Region reseted");
        // Both the stored and the client's region are cleared; otherwise Connecting would fix the
        // old one again.
        _region.clear();
        Realtime().SetFixedRegion({});
        // Set before the disconnect, so that Disconnect finds it whenever the end is reported and
        // raises no OnRelayDisconnect. OnRelayLeftRoom is still raised below.
        _regionSwitchTrigger = true;
        Realtime().Disconnect();
    }
    EventController::Invoke<EventMessage::OnRelayLeftRoom>();
}

}  // namespace pipfort
