// What the server grants of its own accord: the daily bonus and refilled co-op keys.
#include <algorithm>

#include "api/profile/character_service.h"
#include "api/records/reward_records.h"
#include "api/records/server_notify_model.h"
#include "api/tables/parlo_tables.h"
#include "data/expando_object.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

namespace pipfort {
namespace {

// Works for entries and for their results, as both have a type. The predicate keeps a view and not
// a copy, so the text must outlive it, which string literals do.
auto TypeContains(std::string_view part) {
    return [part](const auto& model) { return Contains(model.type, part); };
}

// Looks for the currency anywhere in the name, so a longer name that contains it counts too.
bool GrantsMoney(const ServerNotifyResultModel& result) {
    return Contains(result.name, "softMoney") || Contains(result.name, "hardMoney");
}

}  // namespace

void CharacterService::ProcessParloMessage(const Record& data, bool) {
    // A message that comes before the main scene is loaded is dropped, not kept for later.
    if (!_isMainSceneLoaded || !data || !data->ContainsKey("serverNotify")) return;
    const std::vector<ServerNotifyItemModel> entries = MapServerNotifyModel(*data).serverNotify;

    if (std::ranges::any_of(entries, TypeContains("logic.exitNode"))) {
        Log::Error("logic.exitNode");
        // The search covers all entries, not just the one that matched above, and takes the first
        // with this tree id.
        const auto daily = std::ranges::find(entries, kDailyBonusTreeID, &ServerNotifyItemModel::treeID);
        if (daily != entries.end()) TakeDailyBonus(*daily);
    }
    // Refilled keys are not read from the message; it only prompts a fresh fetch.
    for (const std::string_view type : {"user.pveKeys", "user.pveKeysAds"}) {
        if (std::ranges::any_of(entries, TypeContains(type))) GetAttrsAndUserInfo();
    }
}

void CharacterService::TakeDailyBonus(const ServerNotifyItemModel& entry) {
    // The popup closes whatever was granted, even if neither branch below applies.
    _popupService.HidePopup<IPopupDailyBonusService>();
    // The first chest decides. Money is looked at only when there is none.
    const auto chest = std::ranges::find_if(entry.results, TypeContains("chestContents"));
    if (chest != entry.results.end()) {
        OpenGrantedChest(*chest);
    } else if (std::ranges::any_of(entry.results, GrantsMoney)) {
        GetAllUserAttrs();
    }
}

void CharacterService::OpenGrantedChest(const ServerNotifyResultModel& result) {
    ChestReward chest;
    chest.softMoney = result.softMoney;
    chest.hardMoney = result.hardMoney;
    for (const ServerNotifyRewardModel& granted : result.rewards) {
        // The reference is used only within this pass, because the next emplace_back may move the
        // elements.
        BaseReward& reward = chest.rewards.emplace_back();
        reward.type = granted.type;
        reward.id = granted.id;
        reward.amount = granted.amount;
    }
    GetUserInfo();

    // The contents are the player's already, so an unknown kind of chest borrows the first picture.
    const auto row = _serverService.Tables()->Chests.Items().Find(result.id);
    // The table counts pictures from 1 and the popup from 0, so an imageID of 3 shows picture 2.
    _popupService.ShowPopup<IPopupOpenChestService>({chest, row ? row->imageID - 1 : 0});
}

}  // namespace pipfort
