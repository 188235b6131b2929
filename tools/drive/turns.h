// Time that is dealt out from outside, so that several games and their server can share one stepped clock.
//
// `turn SECONDS` lets that much time pass and answers with "unsettled": the connects, closes and downloads
// that still wait for their outcome. Any other command that runs out of time prints the same answer, and goes
// on with the next `turn`; its own answer comes in place of that turn's.
#pragma once

#include "tools/drive/command.h"
#include "tools/drive/line_reader.h"

namespace pipfort::drive {

class Turns {
public:
    Turns(HeadlessGame& game, LineReader& input);

    Command TurnCommand();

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
