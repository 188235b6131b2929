/*
 * Fills a player's card from a match summary and, in the PvP block, adds the reward lines and
 * their animated totals. SetRewards writes the single amounts and sums them by column, and
 * StartAnim then runs those sums up from zero. The sums are read when the animation starts, so the
 * rewards have to be set first.
 */
#include "popups/match/results_item.h"

#include <algorithm>

#include "api/tables/dice_rows.h"
#include "app/common_controller.h"
#include "app/main_controller.h"
#include "app/stored_assets.h"
#include "battle/records/match_models.h"
#include "engine/base/numbers.h"
#include "engine/motion/tween.h"

namespace pipfort {
namespace {

constexpr float kCountUpSeconds = 1;

}  // namespace

void ResultsPlayer::Init(const PlayerSummary& player) {
    _userNameText->SetText(player.name);
    _userRatingText->SetText(player.rating);
    _userWinRateText->SetText(fmt::format("{}%", player.winRate));
    _ratingLevelIcon->SetSprite(LevelIconsStorageSO::ForLevel(player.ratingLevel));
    // Stops at the shorter of deck and slots: a deck of 3 dice leaves the remaining slots as the
    // template has them.
    for (std::size_t i = 0; i < std::min(player.deck.size(), _diceContainers.size()); ++i) {
        const DiceAttributes& die = player.deck[i];
        CommonController::SetDiceContainer(static_cast<int>(die.diceType), *_diceContainers[i],
                                           die.towersParams->level);
    }
    SetAvatar(player.avatarID, player.photoURL);
}

void ResultsPlayer::SetAvatar(int avatarID, const std::string& photoURL) {
    // Id 0 with a URL means a photo that loads later, and a failed load keeps the present image.
    // Id 0 without a URL takes the stored sprite 0, and a negative id changes nothing.
    if (avatarID == 0 && !photoURL.empty()) {
        MainController::LoadUrlAvatar(photoURL, WhileAlive([this](const Sprite& photo) {
                                          if (photo) _avatarImage->SetSprite(photo);
                                      }));
    } else if (avatarID >= 0) {
        _avatarImage->SetSprite(AvatarStorageSO::ForAvatarId(avatarID));
    }
}

void ResultsItem::Column::Add(int line, int amount) {
    // The last text is kept for the total. Amounts 10, 5, 0 and 20 write the first three to texts
    // 0 to 2, skip the text for the 20, and still give a total of 35.
    if (line < kRewardLines) texts[line]->SetText(std::to_string(amount));
    total += amount;
}

void ResultsItem::SetRewards(const std::vector<RewardModel>& rewards) {
    Owner().Set("showsRewards", true);
    for (int line = 0; const RewardModel& reward : rewards) {
        _hardMoney.Add(line, reward.hardMoney);
        _softMoney.Add(line, reward.softMoney);
        // The line moves on only here, after all three columns have used it.
        _rating.Add(line++, reward.rating);
    }
}

void ResultsItem::StartAnim() {
    CountUp(_hardMoney, false);
    CountUp(_softMoney, false);
    CountUp(_rating, true);
}

void ResultsItem::CountUp(const Column& column, bool showsPlus) {
    const auto show = [text = column.texts.back(), showsPlus](float value) {
        const int shown = RoundToInt(value);
        // Only gains get the sign: 25 shows as "+25", 0 as "0" and -12 as "-12".
        text->SetText(fmt::format("{}{}", showsPlus && shown > 0 ? "+" : "", shown));
    };
    Tween::Value(0, static_cast<float>(column.total), kCountUpSeconds, show).OwnedBy(this);
}

}  // namespace pipfort
