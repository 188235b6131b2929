// The real server, in real time and with tables that make a heavy battle last, and the probes that play on
// it.
#pragma once

#include <memory>
#include <vector>

#include <QProcess>
#include <QTemporaryDir>

#include "battle/dice/dice_type.h"
#include "engine/base/clock.h"
#include "server/server.h"
#include "tools/bench/probes.h"

namespace pipfort::bench {

using Deck = std::vector<DiceType>;

// Puts an account past the tutorial and gives it the deck, if any. False while there is no such account. A
// game takes seconds from its registration to its menu, so it never sees the account as it was made.
bool SeedNewPlayer(server::Server& server, int userId, const Deck& deck);

class Testbed {
public:
    // Needs Qt's application object.
    Testbed();

    // Starts a probe as a new player with that deck, and serves until it has printed its first line. The
    // process is killed when it is dropped. Throws std::runtime_error when the probe fails.
    std::unique_ptr<QProcess> Start(const std::string& probe, Json task, const Deck& deck = {});
    // The same, for that line: the probe's figures.
    Json Run(const std::string& probe, Json task = Json::object(), const Deck& deck = {});

    int NewestUserId() const { return _newestUserId; }
    std::string Folder(const std::string& name) const;

private:
    server::ServerOptions PrepareServer() const;

    QTemporaryDir _folder;
    SystemClock _clock;
    server::Server _server;
    int _newestUserId = 0;
    int _probesStarted = 0;
};

}  // namespace pipfort::bench
