// Asks the player to rate the game, through the store's review prompt.
#pragma once

namespace pipfort {

class RateAppController {
public:
    // Hands the prompt the feedback link, and asks after `delay` seconds of game time.
    static void ShowRateAppDialog(float delay);
};

}  // namespace pipfort
