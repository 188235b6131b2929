// The road from launch to a connection, and back onto it when the server is gone.
#include <gmock/gmock.h>

#include "tests/support/game_process.h"
#include "tests/support/journal.h"

namespace pipfort {
namespace {

constexpr double kSpeed = 5;

TEST(Startup, WithoutAServerTheGameRestartsThreeTimesAndThenAsksThePlayer) {
    ServerProcess server(kSpeed);
    // Stopped before the game is launched, so that its very first attempt already fails.
    server.Stop();
    GameProcess game({.server = &server});
    game.Await("PopupDisconnectWindow", 120);
    const auto failures = JournalDetails(game.Profile(), "Server disconnect");
    // The first launch and three restarts each leave one entry: 1 + 3 = 4. Only the last, at index
    // 3, is checked for the type that follows a reconnect.
    ASSERT_EQ(failures.size(), 4u);
    EXPECT_EQ(failures[0]["type"], "disconnect");
    EXPECT_EQ(failures[3]["type"], "disconnectAfterReconnect");
    EXPECT_EQ(failures[3]["internet_status"], "offline");

    server.Start();
    game.Tap("ReconnectButton");
    game.Await("GameScene", 120);
}

TEST(Startup, ASwitchedOffVersionOffersTheUpdateAndNeverConnects) {
    const ServerProcess server(kSpeed, {"--disable-clients"});
    GameProcess game({.server = &server});
    game.Tap("PopupNewVersion/UpdateButton");
    // The popup stays up after a tap, so a second one finds the button again and leaves a second
    // entry under "open".
    game.Tap("PopupNewVersion/UpdateButton");
    game.Step(4);
    EXPECT_TRUE(game.IsVisible("PopupNewVersion"));
    EXPECT_EQ(JournalDetails(game.Profile(), "open").size(), 2u);
    EXPECT_THAT(JournalDetails(game.Profile(), "Server connect"), testing::IsEmpty());
}

}  // namespace
}  // namespace pipfort
