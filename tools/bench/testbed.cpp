/*
 * Hosts the game server inside this process and runs probes against it as child processes of the
 * same executable. The constructor fills a temporary folder with altered tables before the server
 * starts from them. Start launches a probe and ticks the server until the probe's first line
 * arrives; Run then waits for the exit and parses that line. The server advances only in Start's
 * loop, so other probes still running are served only while some Start is waiting.
 */
#include "tools/bench/testbed.h"

#include <filesystem>

#include <QCoreApplication>
#include <QTimer>
#include <fmt/format.h>

#include "desktop/large_pages.h"
#include "engine/base/files.h"
#include "server/context.h"
#include "server/storage/player_store.h"
#include "tools/headless/system_time.h"

namespace pipfort::bench {
namespace {

using namespace std::chrono_literals;

constexpr auto kServerTick = 20ms;
constexpr double kLongestProbeSeconds = 1200;
constexpr int kDiceLevel = 10;
constexpr int kManaForEveryPowerUp = 10'000;

// Overwrites the given columns in every row and leaves the others alone. Throws if the file cannot
// be read.
void ChangeEveryRow(const std::string& file, const Json& columns) {
    Json table = Json::parse(ReadFile(file).value());
    for (Json& row : table.at("list")) row.update(columns);
    WriteFileAtomically(file, table.dump());
}

}  // namespace

// Start calls this again and again with the next id until the account appears. An empty deck still
// marks the account as having played a game, but leaves its dice alone.
bool SeedNewPlayer(server::Server& server, int userId, const Deck& deck) {
    server::PlayerStore& players = server.GetContext().players;
    if (!players.Find(userId)) return false;
    players.Update(userId, [&](server::Player& player) {
        player.gameCount = 1;
        for (std::size_t place = 0; place < deck.size(); ++place) {
            const int type = static_cast<int>(deck[place]);
            player.dice[type].level = kDiceLevel;
            player.decks.at(player.deckID).at(place) = type;
        }
    });
    return true;
}

// PrepareServer runs while the object is half built and uses _folder, so _folder and _clock must
// stay declared before _server.
Testbed::Testbed() : _server(PrepareServer(), _clock) {}

std::string Testbed::Folder(const std::string& name) const {
    if (!_folder.isValid()) throw std::runtime_error("cannot make a temporary folder");
    return _folder.filePath(name.c_str()).toStdString();
}

server::ServerOptions Testbed::PrepareServer() const {
    const std::string tables = Folder("tables");
    // The changes below go into this copy, not into the assets.
    std::filesystem::copy(std::filesystem::canonical(AssetPath("tables")), tables);
    // Millions of hit points, minutes to the gate, and a first wave that never gets past its first pair.
    ChangeEveryRow(tables + "/Enemies.json",
                   {{"hpBase", 3000}, {"hpPow", 2}, {"speed", 0.03}, {"isLaid", 0}});
    ChangeEveryRow(tables + "/EnemiesWaves.json", {{"timeSpawnMin", 3600}, {"timeSpawnMax", 3600}});
    return {.dataDirectory = Folder("server"),
            .tablesDirectory = tables,
            .spellPoints = kManaForEveryPowerUp,
            .seed = 1};
}

std::unique_ptr<QProcess> Testbed::Start(const std::string& probe, Json task, const Deck& deck) {
    const double start = SecondsOn(CLOCK_MONOTONIC);
    // emplace keeps a profile the caller has set; otherwise each probe gets a fresh folder:
    // player1, player2 and so on.
    task.emplace("profile", Folder(fmt::format("player{}", ++_probesStarted)));
    task.update({{"probe", probe}, {"server", _server.Url()}, {"startedAt", start}});
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    AskForLargePages(*process);
    process->start(QCoreApplication::applicationFilePath(), {"--probe", task.dump().c_str()});

    QTimer wakeUp;
    // Without this timer, WaitForMoreEvents could sleep on while the server is due a tick.
    wakeUp.start(kServerTick);
    while (!process->canReadLine()) {
        if (process->state() == QProcess::NotRunning ||
            SecondsOn(CLOCK_MONOTONIC) > start + kLongestProbeSeconds) {
            throw std::runtime_error(fmt::format("the {} probe has failed", probe));
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        _server.Tick();
        if (SeedNewPlayer(_server, _newestUserId + 1, deck)) ++_newestUserId;
    }
    return process;
}

Json Testbed::Run(const std::string& probe, Json task, const Deck& deck) {
    const auto process = Start(probe, std::move(task), deck);
    // canReadLine took nothing out, so the line is still there to be read after the exit.
    process->waitForFinished();
    return Json::parse(process->readLine().toStdString());
}

}  // namespace pipfort::bench
