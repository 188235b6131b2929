/*
 * Drives a real server and its clients in turns, and records what each client hears as short
 * strings for the tests to compare. A test gets its members from Connected, Pair or RawMember,
 * acts on them, then calls Await or Settle, which tick the server and run engine frames until the
 * result is in. Neither of these moves the clocks; Pass does. Objects come from TokenPool, whose
 * Token components write to the heard list of the member that made them.
 */
#include "tests/relay/relay_fixture.h"

#include <fmt/format.h>

#include "engine/scene/scene_manager.h"
#include "platform/desktop/network_thread.h"
#include "relay/wire.h"

namespace pipfort::relay {
namespace {

std::string FirstKey(const Properties& properties) {
    return properties.empty() ? "" : properties.begin()->first;
}

// In milliseconds this is 2147483000, 648 short of 2^31, so a signed 32-bit count that started at
// zero would overflow within the next second.
constexpr double kSecondsToClockWrap = 2147483;

class Token : public Component, public InstantiateListener {
public:
    Token(Object& owner, Member& member) : Component(owner), _member(member) {}

    void OnRelayInstantiate(NetworkView& view) override {
        const int number = std::get<0>(Unpack<int>(view.Data()).value());
        _member.heard.push_back(fmt::format("made {}{}{}", number, Owner().IsActive() ? "" : " inactive",
                                            view.IsCreatedLocally() ? " own" : ""));
        for (NetworkView::Part pip = 0; pip <= 28; ++pip) {
            // The number is captured by value. A reused mob gets new handlers when it is
            // instantiated again, and those report the new number.
            const auto fire = [this, number, pip](int shot) {
                _member.heard.push_back(fmt::format("fire {}.{} shot {}", number, pip, shot));
            };
            view.Handle<int>("Fire", fire, pip);
        }
    }

private:
    Member& _member;
};

class TokenPool : public ObjectPool {
public:
    explicit TokenPool(Member& member) : _member(member) {}

    Object* Instantiate(const std::string& name, bool /*isCreatedLocally*/) override {
        if (name == "unknown") return nullptr;
        // A Ref to a destroyed object tests false, so destroyed dice are passed over and only an
        // inactive object of the same name is handed out again.
        for (const Ref<Object>& object : _member.objects) {
            if (object && object->Name() == name && !object->IsActive()) return object.Get();
        }
        Object& made =
            Object::Instantiate({name, {}, [&](Object& root) { root.Add<Token>(_member); }}, nullptr, false);
        _member.objects.emplace_back(made);
        return &made;
    }

    void Destroy(Object& object) override {
        _member.heard.push_back("destroyed " + object.Name());
        object.Name() == "mob" ? object.SetActive(false) : object.Destroy();
    }

private:
    Member& _member;
};

}  // namespace

Member::Member(platform::WebSockets& sockets, ConnectSettings settings)
    : settings(std::move(settings)), client(sockets) {
    client.AddListener(*this);
    client.SetPool(std::make_unique<TokenPool>(*this));
}

Member::~Member() {
    // The heard list is declared after client and so destroyed before it; a notice sent while the
    // client is torn down would write to a dead list.
    client.RemoveListener(*this);
}

NetworkView* Member::View(int number) const {
    for (const Ref<Object>& object : objects) {
        NetworkView* view = object && object->IsActive() ? object->Get<NetworkView>() : nullptr;
        if (view && view->Data().at(0) == Value(number)) return view;
    }
    return nullptr;
}

void Member::OnConnected() {
    heard.push_back("connected");
}

void Member::OnDisconnected(DisconnectCause cause) {
    heard.push_back(fmt::format("disconnected {}", ToString(cause)));
}

void Member::OnJoinedLobby() {
    heard.push_back("lobby");
}

void Member::OnJoinedRoom() {
    heard.push_back("joined");
    // A copy taken inside the notice, so a test can tell that the properties were there before the
    // join was reported.
    propertiesOnJoining = client.CurrentRoom()->properties;
}

void Member::OnCreateRoomFailed(std::int16_t code, const std::string&) {
    heard.push_back(fmt::format("create failed {}", code));
}

void Member::OnJoinRoomFailed(std::int16_t code, const std::string&) {
    heard.push_back(fmt::format("join failed {}", code));
}

void Member::OnJoinRandomFailed(std::int16_t, const std::string&) {
    heard.push_back("random failed");
}

void Member::OnLeftRoom() {
    heard.push_back("left");
}

void Member::OnPlayerEntered(const Player& player) {
    heard.push_back(fmt::format("{} {}", player.seat, player.hasRejoined ? "rejoined" : "entered"));
}

void Member::OnPlayerLeft(const Player& player) {
    heard.push_back(fmt::format("{} {}", player.seat, player.isInactive ? "inactive" : "gone"));
}

void Member::OnMasterClientSwitched(const Player& master) {
    heard.push_back(fmt::format("master {}{}", master.seat, client.IsMasterClient() ? " me" : ""));
}

void Member::OnPlayerPropertiesChanged(const Player& player, const Properties& changes) {
    heard.push_back(fmt::format("{} set {}", player.seat, FirstKey(changes)));
}

void Member::OnRoomPropertiesChanged(const Properties& changes) {
    heard.push_back("room set " + FirstKey(changes));
}

void Member::OnEvent(std::uint8_t code, const Value&, const MessageInfo& info) {
    heard.push_back(fmt::format("event {} from {}", code, info.sender));
}

void RawPeer::Send(const wire::Message& message) {
    socket->SendBinary(wire::Encode(message));
}

RelayTest::RelayTest() : _sockets(std::make_shared<platform::NetworkThread>()) {
    _serverClock.Advance(kSecondsToClockWrap);
    SceneManager::SetScenes({{"Menu", {}, [](Object&) {}}, {"Battle", {}, [](Object&) {}}});
    SceneManager::Load("Menu");
    Await([] { return SceneManager::ActiveScene().name == "Menu"; });
}

ConnectSettings RelayTest::NewAccount() {
    const LocalServer::Account account = _server.CreateAccount();
    return {RelayUrl(_server.SocketUrl("/game")), std::to_string(account.id), account.token, "1.0"};
}

Member& RelayTest::NewMember(ConnectSettings settings) {
    return _members.emplace_back(_sockets, std::move(settings));
}

Member& RelayTest::Connected(ConnectSettings settings) {
    Member& member = NewMember(std::move(settings));
    member.client.Connect(member.settings);
    Await(member, "connected");
    member.heard.clear();
    return member;
}

std::pair<Member&, Member&> RelayTest::Pair(const RoomOptions& options) {
    Member& first = Connected();
    Member& second = Connected();
    first.client.CreateRoom("match", options);
    Await(first, "joined");
    second.client.JoinRoom("match");
    Await(second, "joined");
    // The first client must know of the second before a test uses OtherPlayers()[0].
    Await(first, "2 entered");
    first.heard.clear();
    second.heard.clear();
    return {first, second};
}

RawPeer& RelayTest::OpenRaw() {
    RawPeer& peer = _rawPeers.emplace_back();
    // The handlers hold a reference to the peer, which stays valid because _rawPeers is a list. A
    // frame that does not decode makes value() throw.
    peer.socket = _sockets.Open(
        _server.SocketUrl(wire::kPath),
        {.closed = [&peer] { peer.isClosed = true; },
         .message = [&peer](auto frame) { peer.received.push_back(wire::Decode(frame).value()); }});
    Await([&] { return peer.socket->IsOpen(); });
    return peer;
}

RawPeer& RelayTest::RawMember(wire::EnterMode mode) {
    const ConnectSettings account = NewAccount();
    RawPeer& peer = OpenRaw();
    peer.Send(wire::Hello{account.userId, account.loginToken, account.version});
    peer.Send(wire::EnterRoom{mode, "match", kMatchRoom});
    // A refusal is not a RoomEntered, so a peer that is turned away shows up as a timeout here.
    Await([&] { return peer.Received<wire::RoomEntered>() != nullptr; });
    return peer;
}

void RelayTest::Await(const std::function<bool()>& condition) {
    const auto turn = [this] {
        _server.Get().Tick();
        _engine.RunFrame();
    };
    if (!PumpEventsUntil(condition, turn)) throw std::runtime_error("the condition was not met in time");
}

void RelayTest::Await(Member& member, const std::string& notice) {
    try {
        // An earlier copy of the notice counts too, so clear heard before waiting for a repeat.
        Await([&] { return member.Heard(notice); });
    } catch (const std::runtime_error&) {
        throw std::runtime_error("waited for '" + notice + "' but heard " +
                                 testing::PrintToString(member.heard));
    }
}

void RelayTest::Settle() {
    const platform::NetworkTraffic& client = platform::Traffic();
    int quietFrames = 0;
    Await([&] {
        // Quiet means that no operation is in flight, both ends agree on the open sockets, and the
        // messages sent in either direction have been received. The client counters run for the
        // whole process, so their values from the start of the test are subtracted; the server is
        // new with each test.
        const server::Traffic server = _server.Get().WebSocketTraffic();
        const bool isQuiet = client.operationsInFlight == 0 &&
                             std::cmp_equal(client.openSockets.load(), server.opened - server.closed) &&
                             std::cmp_equal(client.messagesSent - _sentBefore, server.received) &&
                             std::cmp_equal(client.messagesReceived - _receivedBefore, server.sent);
        // One quiet frame may be the gap between a message and its answer, so three in a row are
        // required, and any traffic still under way starts the count again.
        quietFrames = isQuiet ? quietFrames + 1 : 0;
        return quietFrames > 2;
    });
}

void RelayTest::Pass(int seconds) {
    // Time goes one second at a step with all traffic delivered in between, so what a timeout
    // causes is heard before the next second begins. Both clocks move together and keep their
    // distance.
    for (int i = 0; i < seconds; ++i) {
        Settle();
        _clock.Advance(1);
        _serverClock.Advance(1);
    }
    Settle();
}

}  // namespace pipfort::relay
