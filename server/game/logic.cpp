// The logic trees. The one tree is the daily bonus, and the one variable outside it pays for a social login.
#include <fmt/format.h>

#include "server/core/refusal.h"
#include "server/core/request.h"
#include "server/core/scheduler.h"
#include "server/game/belongings.h"
#include "server/game/operations.h"
#include "server/game/variables.h"
#include "server/storage/player.h"
#include "server/tables/tables.h"

namespace pipfort::server {
namespace {

constexpr int kDailyBonusTree = 1;
constexpr int kSocialLoginGems = 50;

// The client reads the day from the second part of the name, and looks for "wait" in it.
std::string NodeName(const Player& player, std::int64_t now) {
    return fmt::format("day_{}{}", player.dailyBonusDay, now < player.dailyBonusDueAt ? "_wait" : "");
}

void GetTrees(Context& context, Player& player, Request& request) {
    const Record node = MakeRecord({{"id", player.dailyBonusDay},
                                    {"treeID", kDailyBonusTree},
                                    {"name", NodeName(player, context.scheduler.UnixTime())},
                                    {"isVisible", true}});
    request.Answer(
        "logic",
        MakeList({MakeRecord({{"id", kDailyBonusTree}, {"stringID", "dailyBonus"}, {"node", node}})}));
}

Record GiveDailyPrize(Context& context, Player& player, const Prize& prize) {
    if (const Record chest = GivePrize(context, player, prize)) {
        chest->Set("name", "chest");
        return chest;
    }
    return MakeRecord({{"type", "money"},
                       {"name", prize.softMoney > 0 ? "softMoney" : "hardMoney"},
                       {"softMoney", prize.softMoney},
                       {"hardMoney", prize.hardMoney}});
}

// One a day by the UTC calendar. A missed day costs nothing, and the row of days starts over at its end.
void ClaimDailyBonus(Context& context, Player& player, Request& request) {
    const std::int64_t now = context.scheduler.UnixTime();
    Require(now >= player.dailyBonusDueAt, "alreadyReceived");

    const auto& days = context.tables.dailyRewards;
    const Record result = GiveDailyPrize(context, player, days.at(player.dailyBonusDay));
    request.Notify("logic.exitNode", MakeRecord({{"treeID", kDailyBonusTree},
                                                 {"id", player.dailyBonusDay},
                                                 {"name", NodeName(player, now)},
                                                 {"isSuccess", true},
                                                 {"results", MakeList({result})}}));
    player.dailyBonusDay = player.dailyBonusDay % static_cast<int>(days.size()) + 1;
    player.dailyBonusDueAt = (now / variables::kDay + 1) * variables::kDay;
}

void ClaimSocialReward(Player& player) {
    Require(!player.facebook.empty(), "noSocialProfile");
    Require(!player.socialRewardTaken, "alreadyReceived");
    player.socialRewardTaken = true;
    Credit(player.hardMoney, kSocialLoginGems);
}

void IncrementVariable(Context& context, Player& player, Request& request) {
    request.Echo("name");
    const std::string& name = request.Text("name");
    if (name == "login" && request.Int("treeID") == kDailyBonusTree) {
        ClaimDailyBonus(context, player, request);
    } else if (name == "fb_login") {
        ClaimSocialReward(player);
    } else {
        throw Refusal("noSuchVariable");
    }
}

}  // namespace

void AddLogicOperations(PlayerOperations& operations) {
    operations.On("kit/logic.get", GetTrees);
    operations.On("kit/logic.incVar", IncrementVariable);
}

}  // namespace pipfort::server
