// The realtime room client: one connection to the relay, the lobby, and the room with its players,
// properties, events and networked objects. The game reaches it as a facility.
//
// An operation that returns bool says whether it was sent; outside the state it needs, it does nothing.
// Everything one client sends arrives in the order sent, and is on its way when the call returns.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "relay/listener.h"
#include "relay/object_pool.h"

namespace pipfort {
struct SceneLoad;
}

namespace pipfort::platform {
class WebSockets;
}

namespace pipfort::relay {

class Link;
class NetworkView;
struct Instantiation;

namespace wire {
enum class EnterMode : std::uint8_t;
}

struct ConnectSettings {
    // See RelayUrl.
    std::string url;
    std::string userId;
    std::string loginToken;
    // Only clients of one version share rooms.
    std::string version;
};

// The relay's address, given the websocket address of the game server that it lives beside.
std::string RelayUrl(std::string_view gameServerUrl);

class Client final : public Tracked {
public:
    // From here on it is serviced in the network phase of every frame.
    explicit Client(platform::WebSockets& sockets);
    ~Client() override;

    // Adding twice, or removing a stranger, does nothing.
    void AddListener(Listener& listener);
    void RemoveListener(Listener& listener);
    void SetPool(std::unique_ptr<ObjectPool> pool);

    // Connection.
    bool Connect(const ConnectSettings& settings);
    // A seat with a time-to-live is kept for a rejoin. OnDisconnected follows, unless there was no
    // connection.
    void Disconnect();
    // Drops whatever is left of the connection at once and without OnDisconnected.
    void ForceDisconnected();
    bool JoinLobby();
    ClientState State() const { return _state; }
    // From Connect until the disconnect notice, and always in offline mode.
    bool IsConnected() const { return _state != ClientState::Disconnected; }
    bool InLobby() const { return _state == ClientState::InLobby; }
    ServerTime Now() const;

    // Offline, rooms are local and have one player; the operations and notices stay the same.
    bool IsOfflineMode() const { return _isOffline; }
    void SetOfflineMode(bool isOffline);

    // Regions. An empty fixed region leaves the choice of the next connection to the relay.
    const std::string& FixedRegion() const { return _fixedRegion; }
    void SetFixedRegion(std::string region) { _fixedRegion = std::move(region); }
    // The region of the latest connection.
    const std::string& CloudRegion() const { return _cloudRegion; }
    // "region;round trip in ms", as of the latest connection.
    const std::string& BestRegionSummary() const { return _bestRegionSummary; }

    // Entering and leaving rooms. A room may be asked for while the connection is still being made.
    bool CreateRoom(const std::string& name, const RoomOptions& options);
    bool JoinRoom(const std::string& name);
    bool JoinOrCreateRoom(const std::string& name, const RoomOptions& options);
    bool JoinRandomRoom(const Properties& expectedProperties, std::uint8_t expectedMaxPlayers);
    bool RejoinRoom(const std::string& name);
    // The room is gone for this client when the call returns; its objects stay in the scene.
    bool LeaveRoom(bool keepSeat);

    // The room. Pointers and references hold until the next notice, leave or disconnect.
    bool InRoom() const { return _room.has_value(); }
    const Room* CurrentRoom() const { return _room ? &*_room : nullptr; }
    // Outside a room it has the user id and no seat.
    const Player& LocalPlayer() const;
    // The inactive ones included; none outside a room.
    std::vector<const Player*> OtherPlayers() const;
    bool IsMasterClient() const { return _room && _room->master == _seat; }
    // Hands the role to an active member. This client loses it at once; the notice follows.
    bool SetMasterClient(const Player& player);

    // Both merge by key and apply here at once.
    bool SetRoomProperties(Properties changes);
    bool SetLocalPlayerProperties(Properties changes);
    // To the other members.
    bool SendEvent(std::uint8_t code, Value payload = {});

    // Networked objects: made here before the call returns, then on the other members. Null when nothing
    // was made. The first belongs to the local player; a room object is made by, and belongs to, the master.
    Object* Instantiate(const std::string& templateName, Array data);
    Object* InstantiateRoomObject(const std::string& templateName, Array data);
    // Removes an object that is this client's (NetworkView::IsMine) from every member, here at once.
    bool Destroy(Object& object);
    // Gives an identity to a view that every member's scene holds under the same number.
    void AttachSceneView(NetworkView& view, std::int32_t number);

    // Loads a scene; when this client is the master, the other members follow. Messages are held meanwhile
    // and delivered right after the scene's load notice.
    void LoadRoomScene(const std::string& scene);
    // From 0 to 1, of the latest such load.
    float SceneLoadProgress() const;
    // Holds incoming messages, until it is undone, a room scene has loaded or the room is left.
    void SetDispatchPaused(bool isPaused) { _isPaused = isPaused; }

private:
    friend class NetworkView;
    class Receiver;

    void Update();
    void Dispatch();
    void SetState(ClientState state);
    void AnnounceStateChanges();
    void Notify(const std::function<void(Listener&)>& notice);
    void ForgetRoom();
    bool Enter(wire::EnterMode mode, const std::string& name, const RoomOptions& options);
    void BeginSceneLoad(const std::string& scene);
    void OnSceneSettled();

    Object* Spawn(const std::string& templateName, Array data, bool isRoomObject);
    Object* Attach(NetworkView& view, Instantiation origin);
    NetworkView* TakeFromPool(const std::string& templateName, bool isCreatedLocally);
    NetworkView* FindView(ViewId id) const;
    void Detach(NetworkView& view);
    void Remove(NetworkView& view);

    std::unique_ptr<Link> _link;
    std::unique_ptr<ObjectPool> _pool;
    std::shared_ptr<const SceneLoad> _sceneLoad;
    std::vector<Listener*> _listeners;

    ClientState _state = ClientState::Disconnected;
    std::deque<std::pair<ClientState, ClientState>> _stateChanges;
    bool _isOffline = false;
    bool _hasJoinedLobby = false;
    bool _isPaused = false;
    bool _isLoadingScene = false;
    std::string _fixedRegion;
    std::string _cloudRegion;
    std::string _bestRegionSummary;

    Player _unseatedPlayer;
    std::optional<Room> _room;
    Seat _seat = kNoSeat;
    std::int32_t _lastSerial = 0;
    std::map<ViewId, Ref<NetworkView>> _views;
};

}  // namespace pipfort::relay
