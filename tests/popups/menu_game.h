// The real game on its main menu, in a profile of its own, that may throw nothing while it runs.
#pragma once

#include <gmock/gmock.h>

#include "menu/main/tutorial_stage.h"
#include "tests/support/child_process.h"
#include "tests/support/stepped_engine.h"
#include "tools/headless/headless_game.h"

namespace pipfort {

class MenuGame : public testing::Test {
protected:
    MenuGame() {
        FinishTutorial();
        game.Start();
        player.Await("MainScene", 30);
    }

    ~MenuGame() override {
        for (const LogEntry& entry : log.entries) EXPECT_NE(entry.type, LogType::Exception) << entry.message;
    }

    static HeadlessOptions OptionsFor(const TemporaryFolder& folder) {
        HeadlessOptions options;
        options.profileFolder = folder.Path();
        return options;
    }

    LogRecorder log;
    TemporaryFolder profile;
    HeadlessGame game{OptionsFor(profile)};
    Robot& player = game.Player();
};

}  // namespace pipfort
