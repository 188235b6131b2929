// The reward popups in the real menu, asked for with what the local server never sends.
#include <gmock/gmock.h>

#include "api/records/reward_records.h"
#include "app/bus/event_controller.h"
#include "app/common_controller.h"
#include "app/scenes.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"
#include "tests/popups/menu_game.h"

namespace pipfort {
namespace {

class RewardPopups : public MenuGame {
protected:
    // Pairs of a dice type and its cards. A new player owns the types 1 to 5.
    static void OpenChestWith(const std::vector<std::pair<int, int>>& cards) {
        ChestReward chest;
        for (const auto& [diceID, amount] : cards) {
            BaseReward& reward = chest.rewards.emplace_back();
            reward.id = diceID;
            reward.amount = amount;
        }
        CommonController::ShowPopup<IPopupOpenChestService>({chest, 0});
        // The event is raised while the popup is already at work, so each call also tests that
        // user info does not restart the reveal.
        EventController::Invoke<EventMessage::OnGetUserInfo>();
    }

    std::vector<std::string> SummaryCounts() {
        // The cards are counted only once the button to take them is there. They are numbered from
        // 0 without gaps, so the first missing number ends the list.
        player.Await("PopupOpenChest/TakeButton", 60);
        std::vector<std::string> counts;
        for (int i = 0; player.TryFind("SummaryCard" + std::to_string(i)); ++i) {
            counts.push_back(player.TextOf("SummaryCard" + std::to_string(i) + "/CardsQuantityText"));
        }
        return counts;
    }
};

TEST_F(RewardPopups, TheRevealGoesFromTheEndPastUnknownDiceAndIsNotRestartedByUserInfo) {
    // Read from the end, 98 is unknown and skipped, then type 1 comes first with 2 + 5 = 7 cards,
    // then type 3 with 9 and type 2 with 3. The later entry decides a type's place, and its
    // earlier cards are added to it.
    OpenChestWith({{99, 1}, {1, 5}, {2, 3}, {98, 4}, {3, 9}, {1, 2}, {98, 1}});
    ASSERT_TRUE(player.StepUntil([&] { return player.TryFind("PrizeCard/CardsQuantityText"); }, 10));
    EXPECT_EQ(player.TextOf("PrizeCard/CardsQuantityText"), "x7");

    // Neither another chest nor the user info that comes with it disturbs this one.
    OpenChestWith({{4, 100}});
    EXPECT_THAT(SummaryCounts(), testing::ElementsAre("x7", "x9", "x3"));
}

TEST_F(RewardPopups, AChestWithoutCardsOpensNothing) {
    OpenChestWith({});
    EXPECT_FALSE(CommonController::GetPopup<IPopupOpenChestService>()->Popup());
}

TEST_F(RewardPopups, AChestWaitsForTheChangeOfLevelButNotBeyondTheMenu) {
    // Level 99 lies beyond the medals and shows the last one, 10, while level 0 shows medal 1. The
    // chests asked for next must stay hidden as long as this popup is open.
    CommonController::ShowPopup<IPopupChangeLevelService>({99, 0});
    CommonController::ShowPopup<IPopupChestService>({IPopupChestService::Source::DailyReward, 11});
    CommonController::ShowPopup<IPopupChestService>({IPopupChestService::Source::DailyReward, 13});
    player.Step(2);
    EXPECT_EQ(player.Find("LevelDown/PrevLevel").Get<Image>()->GetSprite().Name(), "medals/10");
    EXPECT_EQ(player.Find("LevelDown/NextLevel").Get<Image>()->GetSprite().Name(), "medals/1");
    EXPECT_FALSE(player.TryFind("PopupChest"));

    player.Tap("PopupChangeLevel/OkButton");
    player.Await("PopupChest", 5);
    EXPECT_EQ(player.TextOf("ChestName"), "Golden chest");
    player.Tap("PopupChest/CloseButton");
    player.AwaitGone("PopupChest", 5);
    player.Step(0.5);

    CommonController::ShowPopup<IPopupChangeLevelService>({2, 1});
    CommonController::ShowPopup<IPopupChestService>({IPopupChestService::Source::DailyReward, 11});
    // Loading the scene takes away the open level popup, and the chest waiting behind it must be
    // dropped with it instead of opening on the new menu.
    SceneManager::Load(kMainSceneIndex);
    player.Step(2);
    EXPECT_FALSE(player.TryFind("PopupChangeLevel"));
    EXPECT_FALSE(player.TryFind("PopupChest"));
}

}  // namespace
}  // namespace pipfort
