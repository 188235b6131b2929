/*
 * Keeps a budget of game time: each turn raises the limit, and a gate in front of every stepped
 * frame blocks once the clock has reached it. The gate blocks inside the running command, reads
 * the next turn from the input itself, and then lets that command go on where it stopped.
 */
#include "tools/drive/turns.h"

#include "platform/network_traffic.h"

namespace pipfort::drive {

Turns::Turns(HeadlessGame& game, LineReader& input) : _game(game), _input(input) {
    // The gate keeps this object's address, so the object must stay in place for as long as the
    // game runs frames.
    game.SetFrameGate([this] { AwaitTime(); });
}

Command Turns::TurnCommand() {
    return {"turn SECONDS", [this](HeadlessGame& game, Arguments& arguments, Json& answer) {
                const double seconds = arguments.Seconds();
                _allowedUntil += seconds;
                while (seconds > 0 && HasTimeLeft()) game.RunFrame();
                answer["turnOver"] = true;
            }};
}

Json Turns::Settled(const std::function<Json()>& command) {
    _game.Platform().AwaitNetwork();
    Json answer = command();
    End(answer);
    return answer;
}

void Turns::Begin(double seconds) {
    _allowedUntil += seconds;
    _game.Platform().AwaitNetwork();
}

// Sums of frame times are inexact: ten steps of 0.1 add up to just under 1, which without the
// slack would allow an eleventh frame.
bool Turns::HasTimeLeft() const {
    constexpr double kRoundingSlack = 1e-6;
    return _game.TimeSource().Seconds() < _allowedUntil - kRoundingSlack;
}

void Turns::End(Json& answer) {
    _game.Platform().AwaitNetwork();
    answer["unsettled"] = platform::Traffic().operationsInFlight.load();
}

void Turns::AwaitTime() {
    while (!HasTimeLeft()) {
        Json answer = {{"ok", true}, {"turnOver", true}};
        End(answer);
        Print(answer);
        // The end of the input becomes an empty line, which throws below and so ends the wait.
        Arguments line(_input.Next(true).value_or(""));
        if (line.AtEnd() || line.Word() != "turn") throw std::runtime_error("the command needs another turn");
        Begin(line.Seconds());
    }
}

}  // namespace pipfort::drive
