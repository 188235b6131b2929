// pipfort-server: the local server as a program of its own.
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include <QCoreApplication>
#include <QTimer>
#include <fmt/format.h>

#include "engine/base/clock.h"
#include "engine/base/command_line.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "server/server.h"

namespace pipfort::server {
namespace {

// This is real time, whatever the speed option says: at a speed of 100, one tick covers about a
// second of the server's clock.
constexpr std::chrono::milliseconds kTickInterval(10);

const ProgramDescription kProgram{
    .name = "pipfort-server",
    .summary = "A local stand-in for every server that Pipfort talks to.",
    .options = {
        {"data", "DIR", "the folder of the database (required)"},
        {"port", "N", "the port to listen on; 0, the default, picks one"},
        {"listen", "ADDR", "the address to listen on (default 127.0.0.1)"},
        {"speed", "K", "let time pass K times as fast"},
        {"moderators", "IDS", "user ids, separated by commas, that may mute in the chat"},
        {"tables", "DIR", "the folder of the game's tables, in place of those that ship with it"},
        {"client-key", "KEY", "the key that clients are given and must show"},
        {"disable-clients", "", "tell every client that it is out of date"},
    }};

// Turns "3,17" into {3, 17}. One bad entry, zero and negative numbers included, rejects the whole
// list, so a mistyped id ends the start-up instead of leaving a moderator out unnoticed.
std::vector<int> ParseUserIds(const std::string& list) {
    std::vector<int> ids;
    for (const std::string& text : Split(list, ',')) {
        const std::optional<int> id = ParseInt(text);
        if (!id || *id <= 0)
            throw std::runtime_error(fmt::format("--moderators: \"{}\" is not a user id", text));
        ids.push_back(*id);
    }
    return ids;
}

ServerOptions ReadOptions(const CommandLine& line) {
    ServerOptions options;
    options.dataDirectory = line.RequiredText("data");
    options.tablesDirectory = line.Text("tables");
    // Passing the present value as the default keeps what ServerOptions starts with when the
    // option is not given.
    options.listenAddress = line.Text("listen", options.listenAddress);
    options.port = line.Integer("port", options.port, 0, 65535);
    options.clientKey = line.Text("client-key", options.clientKey);
    options.clientsDisabled = line.Has("disable-clients");
    if (line.Has("moderators")) options.moderators = ParseUserIds(line.Text("moderators"));
    return options;
}

// There is no shutdown step: every acknowledged change is on disk, so any signal may end the process.
int Serve(const CommandLine& line) {
    // The clock is declared before the server that is given it, and so is destroyed after it.
    const SystemClock clock(line.Number("speed", 1, 0.01, 1000));
    Server server(ReadOptions(line), clock);
    fmt::print("listening on {}\n", server.Url());
    // Output to a pipe or a file is held in a buffer. Without the flush, a program that waits for
    // this line to learn the port might not see it while the event loop runs.
    std::fflush(stdout);

    QTimer ticker;
    // The ticks come from the event loop on this same thread, so none runs before exec() below.
    // The timer is declared after the server and is gone before it.
    ticker.callOnTimeout([&server] { server.Tick(); });
    ticker.start(kTickInterval);
    return QCoreApplication::exec();
}

}  // namespace
}  // namespace pipfort::server

int main(int argc, char** argv) {
    return pipfort::RunProgram(pipfort::server::kProgram, argc, argv, [&](const pipfort::CommandLine& line) {
        // QTimer and exec() need an application object, so it has to exist before Serve starts and
        // outlast it. It keeps a reference to argc, which is why the lambda must capture main's
        // own variable and not a copy.
        const QCoreApplication application(argc, argv);
        return pipfort::server::Serve(line);
    });
}
