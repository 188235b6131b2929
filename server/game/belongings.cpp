/*
 * Changes a player's balances and dice in memory and leaves saving to the caller. A prize goes
 * from GivePrize to OpenChest, which rolls the money and then each slot, picks a type through
 * DrawDiceType and hands the cards to GiveCards. Additions stop at a ceiling instead of being
 * refused, while a payment larger than the balance is refused before anything is taken.
 */
#include "server/game/belongings.h"

#include <algorithm>

#include "data/expando_object.h"
#include "server/context.h"
#include "server/core/chance.h"
#include "server/core/refusal.h"
#include "server/storage/player.h"
#include "server/tables/tables.h"

namespace pipfort::server {
namespace {

constexpr int kMaxBalance = 999'999'999;

// The sum is made in 64 bits, so two large ints can't overflow before the limit applies:
// 999,999,990 plus 50 gives 999,999,999 for money. There is no lower bound.
int AddUpTo(int value, int amount, int limit) {
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{value} + amount, limit));
}

// Each type as often as its weight.
std::vector<int> WeightedTypes(const Tables& tables, int rarity, const std::vector<int>& excluded) {
    std::vector<int> types;
    for (const auto& [type, row] : tables.diceTypes) {
        if (row.rarity != rarity || std::ranges::count(excluded, type) > 0) continue;
        // Weights 3 and 1 give four entries, three of them the first type. A weight of 0 keeps a
        // type out of the draw.
        types.insert(types.end(), row.weight, type);
    }
    return types;
}

}  // namespace

void Pay(int& balance, int price) {
    Require(balance >= price, kNotEnoughMoney);
    balance -= price;
}

void Credit(int& balance, int amount) {
    balance = AddUpTo(balance, amount, kMaxBalance);
}

void GiveCards(Player& player, const Tables& tables, int diceType, int count) {
    const OwnedDice fresh{.level = tables.diceTypes.at(diceType).startLevel};
    // An existing entry is left alone by try_emplace, so a dice that was already upgraded keeps
    // its level and cards. A count of 0 gives just the dice.
    OwnedDice& owned = player.dice.try_emplace(diceType, fresh).first->second;
    owned.cards = AddUpTo(owned.cards, count, kMaxCardsHeld);
}

int DrawDiceType(Context& context, const CardSource& source, const std::vector<int>& avoid) {
    // A fixed type is returned even if it is among those to avoid.
    if (source.diceType != 0) return source.diceType;
    std::vector<int> types = WeightedTypes(context.tables, source.rarity, avoid);
    // When every type of the rarity is to be avoided, a repeat is better than an empty list, which
    // would leave nothing to pick from.
    if (types.empty()) types = WeightedTypes(context.tables, source.rarity, {});
    return context.chance.OneOf(types);
}

Record OpenChest(Context& context, Player& player, int chestId) {
    const ChestRow& chest = context.tables.chests.at(chestId);
    const int softMoney = context.chance.Between(chest.softMoneyMin, chest.softMoneyMax);
    const int hardMoney = context.chance.Between(chest.hardMoneyMin, chest.hardMoneyMax);
    Credit(player.softMoney, softMoney);
    Credit(player.hardMoney, hardMoney);

    const List rewards = MakeList();
    std::vector<int> drawn;
    for (const ChestSlot& slot : chest.slots) {
        if (!context.chance.Percent(slot.percent)) continue;
        const int diceType = DrawDiceType(context, slot.source, drawn);
        // Earlier slots are passed as types to avoid, so a chest repeats a type only through a
        // fixed slot or once a rarity has run out.
        drawn.push_back(diceType);
        GiveCards(player, context.tables, diceType, slot.count);
        // The client reveals from the end of the list, and the rarest cards should come last.
        rewards->insert(rewards->begin(), RewardRecord("card", diceType, slot.count));
    }
    // The money is what was rolled. A balance close to its ceiling may have risen by less.
    return MakeRecord({{"type", "chestContents"},
                       {"id", chestId},
                       {"rewards", rewards},
                       {"softMoney", softMoney},
                       {"hardMoney", hardMoney}});
}

Record GivePrize(Context& context, Player& player, const Prize& prize) {
    Credit(player.softMoney, prize.softMoney);
    Credit(player.hardMoney, prize.hardMoney);
    return prize.chestID != 0 ? OpenChest(context, player, prize.chestID) : nullptr;
}

Record RewardRecord(std::string_view type, int id, int amount) {
    return MakeRecord({{"type", type}, {"id", id}, {"amount", amount}});
}

}  // namespace pipfort::server
