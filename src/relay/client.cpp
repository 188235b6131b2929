/*
 * Keeps this player's side of a relay session: the connection state, the current room and the
 * views tied to it. Requests check the state, send a message through the link and move the state
 * on at once, without waiting for the answer. Update runs in the network phase of the frame,
 * keeping the link alive before it dispatches. State changes are queued by SetState and reach the
 * listeners through AnnounceStateChanges. Every way out of a room here goes through ForgetRoom.
 */
#include "relay/client.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/runtime/frame.h"
#include "engine/scene/scene_manager.h"
#include "relay/link.h"
#include "relay/network_view.h"

namespace pipfort::relay {

using wire::EnterMode;

const char* ToString(ClientState state) {
    switch (state) {
        case ClientState::Disconnected: return "Disconnected";
        case ClientState::Connecting: return "Connecting";
        case ClientState::Connected: return "Connected";
        case ClientState::JoiningLobby: return "JoiningLobby";
        case ClientState::InLobby: return "InLobby";
        case ClientState::Joining: return "Joining";
        case ClientState::InRoom: return "InRoom";
        case ClientState::Leaving: return "Leaving";
        case ClientState::Disconnecting: return "Disconnecting";
    }
    return "Unknown";
}

std::string RelayUrl(std::string_view gameServerUrl) {
    const std::size_t scheme = gameServerUrl.find("://");
    // Starts the search after "://", so that its slashes are not taken for the start of the path.
    // Without a "/" or "?" after the host, the whole text is kept.
    const std::size_t host = scheme == std::string_view::npos ? 0 : scheme + 3;
    return std::string(gameServerUrl.substr(0, gameServerUrl.find_first_of("/?", host))) + wire::kPath;
}

Client::Client(platform::WebSockets& sockets) : _link(std::make_unique<Link>(sockets)) {
    OnFramePhase(FramePhase::Network).Subscribe(this, &Client::Update);
    SceneManager::Settled().Subscribe(this, [this](const Scene&) { OnSceneSettled(); });
}

Client::~Client() {
    ForgetRoom();
}

void Client::Update() {
    _link->KeepAlive();
    Dispatch();
}

void Client::AddListener(Listener& listener) {
    // Adding a listener twice has no effect. Listeners are held by plain pointer, so they must be
    // removed before they are destroyed.
    if (std::ranges::count(_listeners, &listener) == 0) _listeners.push_back(&listener);
}

void Client::RemoveListener(Listener& listener) {
    std::erase(_listeners, &listener);
}

void Client::Notify(const std::function<void(Listener&)>& notice) {
    // Goes through a copy, because a notice may add or remove listeners. One removed midway is
    // skipped by the check below; one added midway misses this notice.
    for (Listener* listener : std::vector(_listeners)) {
        if (std::ranges::count(_listeners, listener) == 0) continue;
        RunGuarded("a realtime notice", [&] { notice(*listener); });
    }
}

void Client::SetState(ClientState state) {
    // Setting the same state again queues nothing. Going from Connected to Joining to InRoom
    // before an announcement queues two pairs, so no step is lost.
    if (state != _state) _stateChanges.emplace_back(std::exchange(_state, state), state);
}

void Client::AnnounceStateChanges() {
    if (_stateChanges.empty()) return;
    // The queue is emptied first; a change that a listener causes goes into the fresh queue and
    // waits for the next call.
    for (const auto& change : std::exchange(_stateChanges, {})) {
        Notify([&](Listener& listener) { listener.OnStateChanged(change.first, change.second); });
    }
}

// --- Connection

bool Client::Connect(const ConnectSettings& settings) {
    if (IsConnected()) return false;
    // Kept here so that LocalPlayer has an id before there is a seat, and so that offline mode can
    // reuse it.
    _unseatedPlayer.userId = settings.userId;
    _link->Open(settings.url, {settings.userId, settings.loginToken, settings.version, _fixedRegion});
    SetState(ClientState::Connecting);
    return true;
}

void Client::Disconnect() {
    if (_isOffline) {
        // Offline mode itself stays on; just the room is left.
        LeaveRoom(false);
    } else if (IsConnected() && _state != ClientState::Disconnecting) {
        ForgetRoom();
        _link->Close(DisconnectCause::ByClient);
        SetState(ClientState::Disconnecting);
    }
}

void Client::ForceDisconnected() {
    if (_isOffline) return;
    ForgetRoom();
    _link->Reset();
    SetState(ClientState::Disconnected);
}

bool Client::JoinLobby() {
    if (_state != ClientState::Connected) return false;
    _link->Send(wire::JoinLobby{});
    SetState(ClientState::JoiningLobby);
    return true;
}

ServerTime Client::Now() const {
    return _link->Now();
}

void Client::SetOfflineMode(bool isOffline) {
    if (isOffline == _isOffline) return;
    // Must be cleared first, since ForceDisconnected does nothing while offline. Switching in
    // either direction thus drops the room and resets the link; switching off ends in
    // Disconnected.
    _isOffline = false;
    ForceDisconnected();
    if (!isOffline) return;
    _isOffline = true;
    _link->OpenOffline(_unseatedPlayer.userId);
    SetState(ClientState::Connected);
}

// --- Entering and leaving

bool Client::CreateRoom(const std::string& name, const RoomOptions& options) {
    return Enter(EnterMode::Create, name, options);
}

bool Client::JoinRoom(const std::string& name) {
    return Enter(EnterMode::Join, name, {});
}

bool Client::JoinOrCreateRoom(const std::string& name, const RoomOptions& options) {
    return Enter(EnterMode::JoinOrCreate, name, options);
}

bool Client::JoinRandomRoom(const Properties& expectedProperties, std::uint8_t expectedMaxPlayers) {
    // Here the options describe the room being looked for, not one to be made.
    return Enter(EnterMode::JoinRandom, {},
                 {.maxPlayers = expectedMaxPlayers, .properties = expectedProperties});
}

bool Client::RejoinRoom(const std::string& name) {
    return Enter(EnterMode::Rejoin, name, {});
}

bool Client::Enter(EnterMode mode, const std::string& name, const RoomOptions& options) {
    if (!IsConnected() || InRoom() || _state == ClientState::Joining ||
        _state == ClientState::Disconnecting) {
        return false;
    }
    _link->Send(wire::EnterRoom{mode, name, options});
    SetState(ClientState::Joining);
    return true;
}

bool Client::LeaveRoom(bool keepSeat) {
    if (!_room) return false;
    _link->Send(wire::LeaveRoom{keepSeat});
    // The room is gone for the caller as soon as this returns, and LocalPlayer falls back to the
    // unseated player.
    ForgetRoom();
    SetState(ClientState::Leaving);
    return true;
}

void Client::ForgetRoom() {
    // Views can outlive the room, so their pointer back to this client is cleared. The map is
    // emptied before the loop starts.
    for (const auto& [id, view] : std::exchange(_views, {})) {
        if (view) view->_client = nullptr;
    }
    _room.reset();
    _seat = kNoSeat;
    _hasJoinedLobby = false;
    _isPaused = false;
    // A scene that settles after the room was left is then ignored by OnSceneSettled.
    _isLoadingScene = false;
}

// --- The room

const Player& Client::LocalPlayer() const {
    const Player* seated = _room ? _room->FindPlayer(_seat) : nullptr;
    return seated ? *seated : _unseatedPlayer;
}

std::vector<const Player*> Client::OtherPlayers() const {
    std::vector<const Player*> others;
    if (!_room) return others;
    for (const Player& player : _room->players) {
        // The pointers lead into the room's own list and must not be kept beyond the room or a
        // change to that list.
        if (player.seat != _seat) others.push_back(&player);
    }
    return others;
}

bool Client::SetMasterClient(const Player& player) {
    if (!IsMasterClient() || player.seat == _seat || player.isInactive) return false;
    _link->Send(wire::HandOver{player.seat});
    // Whatever this client did as master from here on would reach the relay too late to count.
    _room->master = player.seat;
    return true;
}

bool Client::SetRoomProperties(Properties changes) {
    if (!_room) return false;
    // Merged before the send, which moves the changes away. The caller sees the new values at
    // once.
    Merge(_room->properties, changes);
    _link->Send(wire::SetRoomProperties{std::move(changes)});
    return true;
}

bool Client::SetLocalPlayerProperties(Properties changes) {
    if (!_room) return false;
    // Relies on this client's own seat being in the room's list.
    Merge(_room->FindPlayer(_seat)->properties, changes);
    _link->Send(wire::SetPlayerProperties{_seat, std::move(changes)});
    return true;
}

bool Client::SendEvent(std::uint8_t code, Value payload) {
    if (!_room) return false;
    _link->Send(wire::Event{_seat, Now(), code, std::move(payload)});
    return true;
}

// --- Scenes

void Client::LoadRoomScene(const std::string& scene) {
    BeginSceneLoad(scene);
    // A client that is not the master loads the scene for itself without telling the relay.
    if (IsMasterClient()) _link->Send(wire::LoadScene{scene});
}

float Client::SceneLoadProgress() const {
    return _sceneLoad ? _sceneLoad->progress : 0;
}

void Client::BeginSceneLoad(const std::string& scene) {
    _sceneLoad = SceneManager::LoadAsync(scene);
    _isLoadingScene = true;
    if (_room) _room->scene = scene;
}

void Client::OnSceneSettled() {
    // Scene changes that were not begun through BeginSceneLoad are ignored, and one load is
    // handled once.
    if (!std::exchange(_isLoadingScene, false)) return;
    // The pause is lifted before Dispatch, which runs right here instead of waiting for the next
    // Update.
    _isPaused = false;
    Dispatch();
}

}  // namespace pipfort::relay
