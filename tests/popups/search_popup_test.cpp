// The search popup's late close, which must only ever close the popup it was asked for.
#include <gmock/gmock.h>

#include "app/common_controller.h"
#include "app/scenes.h"
#include "engine/scene/scene_manager.h"
#include "tests/popups/menu_game.h"

namespace pipfort {
namespace {

class SearchPopup : public MenuGame {
protected:
    static void Show() { CommonController::ShowPopup<IPopupMatchSearchingService>(); }
    static void Hide() { CommonController::HidePopup<IPopupMatchSearchingService>(); }

    // A search that starts now, as an accepted invitation or a rejoin may, keeps its popup.
    void ExpectANewSearchToKeepItsPopup() {
        Show();
        player.Step(3);
        EXPECT_TRUE(CommonController::GetPopup<IPopupMatchSearchingService>()->Popup());
        EXPECT_TRUE(player.TryFind("PopupMatchSearching"));
    }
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
