// What a player may do only so often: co-op keys, keys for ads, and the chest offered after a loss. Each
// refills a fixed time after it was first drawn on.
#pragma once

#include <cstdint>

namespace pipfort::server {

struct Player;

int PveKeyLimit(const Player& player);

// Tops up the allowances whose time has come.
void RefillAllowances(Player& player, std::int64_t now);

// Refuses with "notEnoughKeys".
void SpendPveKey(Player& player, std::int64_t now);

// For the end of a PvP match: a loss offers the chest while the allowance lasts, and a win withdraws the
// offer. Returns whether it stands.
bool OfferLossChest(Player& player, bool lost, std::int64_t now);

// Refuses with "noChest".
void SpendLossChest(Player& player, std::int64_t now);

// Trades one watched ad for one key. Refuses with "limitReached" or "keysFull".
void EarnPveKeyByAd(Player& player, std::int64_t now);

}  // namespace pipfort::server
