// The parts of the results popups: a player's card, and the PvP block that adds the rewards to it.
#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/collection/dice_container.h"
#include "popups/match/match_summary.h"

namespace pipfort {

struct RewardModel;

class ResultsPlayer : public Component {
public:
    using Component::Component;

    void Init(const PlayerSummary& player);

private:
    void SetAvatar(int avatarID, const std::string& photoURL);

    Ref<Text> _userNameText = Find<Text>("NameText");
    Ref<Text> _userRatingText = Find<Text>("RatingText");
    Ref<Text> _userWinRateText = Find<Text>("WinRateText");
    Ref<Image> _ratingLevelIcon = Find<Image>("RatingLevelIcon");
    Ref<Image> _avatarImage = Find<Image>("AvatarImage");
    DiceContainers _diceContainers = FindSeries<DiceContainer>("DeckSlot", kDeckSize);
};

class ResultsItem final : public ResultsPlayer {
public:
    using ResultsPlayer::ResultsPlayer;

    // Lines beyond the template's places still count towards the totals.
    void SetRewards(const std::vector<RewardModel>& rewards);
    // Counts the totals up from zero.
    void StartAnim();

private:
    // The match, the win streak and the ad boost.
    static constexpr int kRewardLines = 3;

    // One currency's lines, and last its total.
    struct Column {
        std::vector<Ref<Text>> texts;
        int total = 0;

        void Add(int line, int amount);
    };

    void CountUp(const Column& column, bool showsPlus);

    Column _hardMoney{FindSeries<Text>("HardMoney", kRewardLines + 1)};
    Column _softMoney{FindSeries<Text>("SoftMoney", kRewardLines + 1)};
    Column _rating{FindSeries<Text>("Rating", kRewardLines + 1)};
};

}  // namespace pipfort
