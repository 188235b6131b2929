/*
 * Shows the daily bonus calendar: which days are taken, which one is due and what each gives.
 * Progress is read from the names of the player's logic tree nodes, and rewards from the tables.
 * Setup fills the cells, then a routine scrolls to the current day at the end of the frame and
 * only then shows the popup.
 */
#include "popups/rewards/popup_daily_bonus_service.h"

#include <algorithm>

#include "api/profile/i_character_service.h"
#include "api/tables/parlo_tables.h"
#include "app/routines/routine_controller.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "menu/main/main_scene_manager.h"
#include "services/startup/i_server_service.h"

namespace pipfort {
namespace {

void ShowState(const BonusItem& cell, int day, const DailyBonusProgress& progress) {
    const bool isTaken = day < progress.day;
    // Days count from 0. At progress day 2 the cells 0 and 1 are taken and 2 is due; while
    // waiting, 2 is locked like those after it.
    const bool isDue = day == progress.day && !progress.isWaiting;
    cell.dayText->SetText(std::to_string(day + 1));
    cell.completed->SetActive(isTaken);
    cell.active->SetActive(isDue);
    cell.locked->SetActive(!isTaken && !isDue);
    cell.chest->Owner().SetGrey(isTaken);
    // Locked days stay pressable; only taken ones do not.
    cell.Owner().Find("ChestButton").GetOrAdd<Button>().SetInteractable(!isTaken);
}

void ShowMoney(Text& text, int amount) {
    text.SetText(std::to_string(amount));
    // The text's parent is what gets switched on, so a cell shows only the kinds of reward it was
    // given.
    text.Owner().Parent()->SetActive(true);
}

}  // namespace

std::optional<DailyBonusProgress> DailyBonusProgress::Of(const std::vector<UserLogicTree>& trees) {
    const auto isDaily = [](const UserLogicTree& tree) { return tree.node.treeID == kDailyBonusTreeID; };
    const auto first = std::ranges::find_if(trees, isDaily);
    if (first == trees.end()) return std::nullopt;
    // The number is the second part between underscores: "day_3" gives 3, so day 2. A name without
    // such a number counts as no progress.
    const std::vector<std::string> parts = Split(first->node.name, '_');
    const std::optional<int> number = parts.size() > 1 ? ParseInt(parts[1]) : std::nullopt;
    if (!number) return std::nullopt;

    const auto waits = [&](const UserLogicTree& tree) {
        // The wait may stand in another daily tree than the first, so all of them are searched.
        return isDaily(tree) && Contains(tree.node.name, "wait");
    };
    // A number of 0 or below becomes day -1, at which no cell is taken or due.
    return DailyBonusProgress{std::max(*number, 0) - 1, std::ranges::any_of(trees, waits)};
}

PopupDailyBonusService::PopupDailyBonusService(ICharacterService& characterService,
                                               IServerService& serverService)
    : PopupController("PopupDailyBonus"),
      _characterService(characterService),
      _serverService(serverService) {}

void PopupDailyBonusService::Show(const Args& /*args*/) {
    if (Popup()) return;
    MakePopup();
    Setup();
}

void PopupDailyBonusService::Setup() {
    const Ref<PopupDailyBonus> view = LiveView();
    const auto& logic = _characterService.Logic();
    if (const auto progress = logic ? DailyBonusProgress::Of(*logic) : std::nullopt) {
        // Stored before the cells are filled, as ShowReward chooses the chest picture by it and
        // the routine scrolls to it.
        _day = progress->day;
        for (int day = 0; day < PopupDailyBonus::kDays; ++day) {
            ShowState(*view->bonusItems[day], day, *progress);
            ShowReward(*view->bonusItems[day], day);
        }
    }
    // Started even without progress, because nothing else here shows the popup.
    RoutineController::StartRoutine(CenteringRoutine(view));
}

void PopupDailyBonusService::ShowReward(BonusItem& cell, int day) const {
    const auto tables = _serverService.Tables();
    // Reward ids count from 1, so day 0 has row 1. A day without a row keeps its state but shows
    // no reward.
    const auto reward = tables->DailyRewards.Items().Find(day + 1);
    if (!reward) return;
    if (reward->content == "softMoney") ShowMoney(*cell.softMoneyText, reward->value);
    if (reward->content == "hardMoney") ShowMoney(*cell.hardMoneyText, reward->value);

    const auto chest = reward->content == "chest" ? tables->Chests.Items().Find(reward->value) : nullptr;
    if (!chest) return;
    const Ref<MainSceneManager> scene = MainSceneManager::Instance();
    // Set only for a chest that is in the table; other rewards leave it untouched.
    cell.chestID = chest->id;
    cell.chest->SetActive(true);
    cell.chest->SetSprite(
        ChestPicture(day < _day ? scene->openedChests : scene->closedChests, chest->imageID - 1));
}

Routine PopupDailyBonusService::CenteringRoutine(Ref<PopupDailyBonus> view) {
    co_await EndOfFrame();
    // The popup may have been closed during the wait.
    if (!view) co_return;
    ScrollView& list = *view->scrollRect;
    // The clamp covers day -1 and a day past the end, which take the first and the last cell.
    const Object& cell = view->bonusItems[std::clamp(_day, 0, PopupDailyBonus::kDays - 1)]->Owner();
    const float height = list.Owner().Size().y;
    // Puts the cell's lower edge at that of the view: a depth of 900, a cell of 200 and a view of
    // 800 give 300. Cells that fit without scrolling give 0.
    const float target = std::max(list.DepthOf(cell) + cell.Size().y - height, 0.0f);
    // When at most one view height would remain below, the list goes to its end position instead.
    // With a content of 2000 and a view of 800 that begins at a target of 400.
    if (target >= list.ContentSize().y - 2 * height) {
        list.SetVerticalNormalizedPosition(0);
    } else {
        list.SetContentPosition({list.ContentPosition().x, target});
    }
    ShowMadePopup();
}

}  // namespace pipfort
