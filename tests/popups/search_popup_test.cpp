// The search popup's late close, which must only ever close the popup it was asked for.
#include <gmock/gmock.h>

#include "app/common_controller.h"
#include "app/scenes.h"
#include "engine/scene/scene_manager.h"
#include "menu/main/tutorial_stage.h"
#include "tests/support/child_process.h"
#include "tests/support/stepped_engine.h"
#include "tools/headless/headless_game.h"

namespace pipfort {
namespace {

class SearchPopup : public testing::Test {
protected:
    SearchPopup() {
        FinishTutorial();
        game.Start();
        player.Await("MainScene", 30);
    }

    ~SearchPopup() override {
        for (const LogEntry& entry : log.entries) EXPECT_NE(entry.type, LogType::Exception) << entry.message;
    }

    static HeadlessOptions OptionsFor(const TemporaryFolder& folder) {
        HeadlessOptions options;
        options.profileFolder = folder.Path();
        return options;
    }

    static void Show() { CommonController::ShowPopup<IPopupMatchSearchingService>(); }
    static void Hide() { CommonController::HidePopup<IPopupMatchSearchingService>(); }

    // A search that starts now, as an accepted invitation or a rejoin may, keeps its popup.
    void ExpectANewSearchToKeepItsPopup() {
        Show();
        player.Step(3);
        EXPECT_TRUE(CommonController::GetPopup<IPopupMatchSearchingService>()->Popup());
        EXPECT_TRUE(player.TryFind("PopupMatchSearching"));
    }

    LogRecorder log;
    TemporaryFolder profile;
    HeadlessGame game{OptionsFor(profile)};
    Robot& player = game.Player();
};

TEST_F(SearchPopup, ASearchStartedWhileTheLastPopupFadesOutKeepsItsOwn) {
    Show();
    player.Await("PopupMatchSearching", 5);
    Hide();
    player.Step(1.05);
    ASSERT_TRUE(player.TryFind("PopupMatchSearching"));
    ExpectANewSearchToKeepItsPopup();
}

TEST_F(SearchPopup, ASearchStartedAfterTheSceneTookTheClosingPopupKeepsItsOwn) {
    Show();
    player.Await("PopupMatchSearching", 5);
    Hide();
    SceneManager::Load(kMainSceneIndex);
    player.Step(0.2);
    player.Await("MainScene", 30);
    ExpectANewSearchToKeepItsPopup();
}

}  // namespace
}  // namespace pipfort
