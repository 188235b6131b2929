/*
 * Drives the loading screen frame by frame and checks what its bar and its text show, first while
 * it waits for the tables and then while it loads scenes. Two scenes stand in for the real list,
 * and a load event puts the loader in its starting state. Loads run through one helper, which
 * gathers the texts until the callback comes.
 */
#include <gmock/gmock.h>

#include "app/async_scene_loader.h"
#include "app/text/localization_controller.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"
#include "tests/support/ui_harness.h"

namespace pipfort {
namespace {

using testing::ElementsAre;

struct SceneLoader : testing::Test, UiHarness {
    // The member initializers run before this body, so `loader` already exists when the scenes are
    // set and the event goes out.
    SceneLoader() {
        SceneManager::SetScenes({{"A"}, {"B"}});
        EventController::Invoke<EventMessage::OnSceneLoaded>(0);
    }

    static std::string Status(int number) {
        return LocalizationController::GetString(fmt::format("LOADING_STATUS_{}", number));
    }

    // Each text that the screen shows until the callback comes.
    std::vector<std::string> TextsOfLoad(const std::string& scene) {
        // A text is read before each frame and kept only when it differs from the last. A load
        // that never calls back ends after 20 frames with an extra entry, so the test fails or
        // passes instead of hanging.
        bool done = false;
        std::vector<std::string> texts;
        loader.LoadAsyncScene(scene, false, [&] { done = true; });
        for (int frame = 0; frame < 20 && !done; ++frame, RunFrame()) {
            if (texts.empty() || texts.back() != loader.progressText->GetText())
                texts.push_back(loader.progressText->GetText());
        }
        if (!done) texts.emplace_back("no callback");
        return texts;
    }

    AsyncSceneLoader& loader = Object::Instantiate<AsyncSceneLoader>("scenes/LoadingScreen");
};

TEST_F(SceneLoader, TheStagedProgressStopsWhereTheTablesFindIt) {
    for (int frame = 0; frame < 200; ++frame) RunFrame();
    EXPECT_LT(loader.slider->Value(), 1);
    EventController::Invoke<EventMessage::OnTablesLoaded>();
    for (int frame = 0; frame < 120; ++frame) RunFrame();
    EXPECT_EQ(loader.slider->Value(), 1);
    EXPECT_EQ(loader.progressText->GetText(), Status(4));
}

TEST_F(SceneLoader, TheFirstLoadShowsTheLastStatusAndLaterOnesPercentages) {
    EventController::Invoke<EventMessage::OnTablesLoaded>();
    EXPECT_THAT(TextsOfLoad("A"), ElementsAre(Status(10)));
    EXPECT_THAT(TextsOfLoad("B"), ElementsAre("0%", "33%", "100%"));
    EXPECT_TRUE(loader.panel->IsActive());
    // B is the scene just loaded, so asking for it again leaves the text at 100% and brings no
    // callback.
    EXPECT_THAT(TextsOfLoad("B"), ElementsAre("100%", "no callback"));
}

}  // namespace
}  // namespace pipfort
