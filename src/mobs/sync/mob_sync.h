// Keeps the other client's mobs in step with the master's, and restores them after a rejoin.
#pragma once

#include <string>

namespace pipfort {

class MobPoolingObjects;

inline constexpr float kMobSyncSeconds = 0.2f;

// On the master: sends the state of a pool, and leaves it in the room. Nothing for a pool without active
// mobs.
void SendSyncMobs(const MobPoolingObjects& pool);
// On the other client. An unreadable record is logged and dropped.
void ApplySyncMobs(const std::string& json);
// Gives the mobs that the room has handed back their last known state. A fresh match has none.
void RestoreMobsFromRoom();

}  // namespace pipfort
