/*
 * Makes up an opponent from the player's own profile, moved a little by chance. MakeBot first
 * varies the rating and the record, then swaps dice in the deck and last picks a level for each
 * die, so that the levels are held to the limits of the dice finally chosen.
 */
#include "server/match/bot.h"

#include <algorithm>

#include "server/core/chance.h"
#include "server/game/variables.h"
#include "server/tables/tables.h"

namespace pipfort::server {
namespace {

using namespace variables;

// The client gives an opponent of this name a better one.
constexpr const char* kBotName = "Bot";
// A player rated 20 can meet a bot rated from 0 to 60, since MakeBot cuts the range off at zero.
constexpr int kRatingSpread = 40;
constexpr int kRecordSpread = 6;
constexpr int kAvatarCount = 6;

// Another type of the same rarity that is not in the deck yet, or the type itself.
int PickSubstitute(int type, const Deck& deck, const Tables& tables, Chance& chance) {
    std::vector<int> candidates;
    for (const auto& [candidate, row] : tables.diceTypes) {
        if (row.rarity == tables.diceTypes.at(type).rarity && std::ranges::count(deck, candidate) == 0) {
            candidates.push_back(candidate);
        }
    }
    return candidates.empty() ? type : chance.OneOf(candidates);
}

}  // namespace

Profile MakeBot(const Player& player, const Tables& tables, Chance& chance) {
    const Profile model = Profile::Of(player);
    Profile bot{.id = kBotId,
                .name = kBotName,
                .avatarID = chance.Between(1, kAvatarCount),
                .rating = std::max(0, model.rating + chance.Between(-kRatingSpread, kRatingSpread)),
                .wins = model.wins + chance.Between(1, kRecordSpread),
                .losses = model.losses + chance.Between(1, kRecordSpread),
                .deck = model.deck,
                .criticalDamage = model.criticalDamage};
    bot.level = tables.RatingLevelOf(bot.rating);

    // Both rounds can hit the same slot, and the second can even bring back the first die, so at
    // most two dice differ from the player's.
    for (int i = 0; i < kBotVarietyTowers; ++i) {
        int& type = bot.deck.at(chance.Between(0, kDeckSize - 1));
        type = PickSubstitute(type, bot.deck, tables, chance);
    }

    // One roll sets the direction for the whole deck. After two losses in a row the bot is
    // favoured 20 times in 100, otherwise 50.
    const bool isFavoured =
        chance.Percent(player.lossStreak >= kBotLosestreakCount ? kBotLosestreakWinRate : kBotWinRate);
    for (std::size_t i = 0; i < bot.deck.size(); ++i) {
        const DiceTypeRow& row = tables.diceTypes.at(bot.deck[i]);
        // A slot at level 7 gets 7 or 8 for a favoured bot, and 6 or 7 otherwise. A substitute
        // takes over the level of its slot, which may lie outside its own range, hence the clamp.
        const int shift = chance.Between(0, kBotVarietyLevel) * (isFavoured ? 1 : -1);
        bot.deckLevels.push_back(std::clamp(model.deckLevels[i] + shift, row.startLevel, row.TopLevel()));
    }
    return bot;
}

}  // namespace pipfort::server
