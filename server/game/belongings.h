// Giving a player money, cards and chests, and taking payment.
#pragma once

#include <vector>

#include "data/value.h"

namespace pipfort::server {

struct CardSource;
struct Context;
struct Player;
struct Prize;
struct Tables;

// Refuses with "notEnoughMoney".
void Pay(int& balance, int price);
void Credit(int& balance, int amount);

// The first cards of a type also give the dice, at its start level.
void GiveCards(Player& player, const Tables& tables, int diceType, int count);

// Prefers a type that is not among those to avoid.
int DrawDiceType(Context& context, const CardSource& source, const std::vector<int>& avoid);

// Rolls the chest and gives the player what it holds. Returns the contents as the client reads them.
Record OpenChest(Context& context, Player& player, int chestId);

// Returns the contents of its chest, or a null pointer when it has none.
Record GivePrize(Context& context, Player& player, const Prize& prize);

Record RewardRecord(std::string_view type, int id, int amount);

}  // namespace pipfort::server
