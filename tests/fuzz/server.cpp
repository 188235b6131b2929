// The server survives whatever reaches its port: raw bytes where an HTTP request should be, or, once two
// players have logged in honestly, any messages on any of its websocket paths, the relay's included, with
// its clock moving between them. An exception that it has to log counts as a crash.
//
// One byte picks the door; then each step is a header byte and its bytes. FuzzedDataProvider takes the
// numbers from the end of an input and the texts from its front.
#include <cstdlib>

#include <QTcpSocket>
#include <fuzzer/FuzzedDataProvider.h>

#include "engine/base/log.h"
#include "relay/wire.h"
#include "server/core/endpoint.h"
#include "tests/support/local_server.h"
#include "tests/support/wire_client.h"

using namespace pipfort;

namespace {

constexpr std::chrono::milliseconds kPatience(200);

[[noreturn]] void Fail(std::string_view why) {
    fmt::print(stderr, "{}\n", why);
    std::abort();
}

struct World {
    World() {
        Log::SetPrintLevel(LogType::Error);
        Log::AddHook([](const LogEntry& entry) {
            if (entry.type == LogType::Exception) Fail(entry.message + " in " + entry.trace);
        });
    }

    LocalServer server{server::ServerOptions{.seed = 1}};
    std::array<LocalServer::Account, 2> accounts{server.CreateAccount(), server.CreateAccount()};
};

World& TheWorld() {
    static World world;
    return world;
}

void RawRequest(World& world, const std::string& bytes) {
    QTcpSocket socket;
    socket.connectToHost("127.0.0.1", static_cast<quint16>(world.server.Options().port));
    if (!PumpEventsUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }))
        Fail("cannot connect");
    socket.write(QByteArray::fromStdString(bytes));
    // An incomplete request gets no answer at all, so the wait ends at a deadline.
    PumpEventsUntil(
        [&] { return socket.bytesAvailable() > 0 || socket.state() != QAbstractSocket::ConnectedState; },
        [&] { world.server.Pump(); }, kPatience);
    // After an upgrade, what followed the request is read as websocket frames.
    for (int turn = 0; turn < 20; ++turn) world.server.Pump();
    socket.abort();
    world.server.Pump();
}

class Player {
public:
    Player(World& world, const char* path, const LocalServer::Account& account) : _world(world) {
        const std::string url = world.server.SocketUrl(path);
        _client = std::make_unique<WireClient>(url, world.server.Options().clientKey);
        if (path == std::string_view(relay::wire::kPath)) {
            Send(relay::wire::Encode(
                relay::wire::Hello{std::to_string(account.id), account.token, "1.0", ""}));
        } else if (path == std::string_view(server::kAuthPath)) {
            _client->Ask("kit/user.ping");
        } else {
            _client->LogIn(account.id, account.token);
        }
    }

    template <class Bytes>
    void Send(const Bytes& bytes) {
        if (!_client->IsOpen()) return;
        const auto received = _world.server.Get().WebSocketTraffic().received;
        _client->SendBytes({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
        _world.server.PumpUntil(
            [&] { return _world.server.Get().WebSocketTraffic().received > received || !_client->IsOpen(); });
    }

    void SendText(const std::string& text) {
        if (_client->IsOpen()) _client->SendText(text);
    }

private:
    World& _world;
    std::unique_ptr<WireClient> _client;
};

void Converse(World& world, const char* path, FuzzedDataProvider& input) {
    std::array<std::optional<Player>, 2> players;
    for (int step = 0; step < 64 && input.remaining_bytes() > 0; ++step) {
        const auto header = input.ConsumeIntegral<std::uint8_t>();
        const int who = header & 1;
        std::optional<Player>& player = players[who];
        switch ((header >> 1) % 4) {
            case 0: world.server.Advance((header >> 3) * 0.5); break;
            case 1: player.reset(); break;
            case 2:
                if (!player) player.emplace(world, path, world.accounts[who]);
                player->SendText(input.ConsumeRandomLengthString());
                break;
            default:
                if (!player) player.emplace(world, path, world.accounts[who]);
                player->Send(input.ConsumeRandomLengthString());
        }
        world.server.Pump();
    }
    const auto closed = [&] {
        const server::Traffic traffic = world.server.Get().WebSocketTraffic();
        return traffic.closed == traffic.opened;
    };
    for (std::optional<Player>& player : players) player.reset();
    // A dropped socket leaves the server's books straight before the next input comes.
    if (!world.server.PumpUntil(closed)) Fail("a socket is still open after both ends dropped it");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) try {
    static constexpr std::array kPaths{server::kAuthPath, server::kGamePath, server::kRoomPath,
                                       server::kServicePath, relay::wire::kPath};
    World& world = TheWorld();
    FuzzedDataProvider input(data, size);
    const auto door = input.ConsumeIntegral<std::uint8_t>() % (kPaths.size() + 1);
    if (door == kPaths.size()) {
        RawRequest(world, input.ConsumeRemainingBytesAsString());
    } else {
        Converse(world, kPaths[door], input);
    }
    return 0;
} catch (const std::exception& failure) {
    Fail(failure.what());
}
