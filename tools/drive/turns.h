// Time that is dealt out from outside, so that several games and their server can share one stepped clock.
//
// `turn SECONDS` lets that much time pass and answers with "turnOver". Any other command that runs out of
// time prints the same answer, and goes on with the next `turn`; its own answer comes in place of that
// turn's. A turn of no time runs no frame, even where a command has left time over: it is the network's.
//
// Every answer carries "unsettled": the connects, closes and downloads that still wait for their outcome. And
// every command, a turn or not, starts once the network thread has read what the wire brought and answers
// once it has written what the command sent, so that none of it comes a turn earlier or later on a busy
// machine.
#pragma once

#include <functional>

#include "tools/drive/command.h"
#include "tools/drive/line_reader.h"

namespace pipfort::drive {

class Turns {
public:
    Turns(HeadlessGame& game, LineReader& input);

    Command TurnCommand();
    // Runs a command between the network's reads and writes.
    Json Settled(const std::function<Json()>& command);

private:
    void Begin(double seconds);
    bool HasTimeLeft() const;
    void End(Json& answer);
    void AwaitTime();

    HeadlessGame& _game;
    LineReader& _input;
    double _allowedUntil = 0;
};

}  // namespace pipfort::drive
