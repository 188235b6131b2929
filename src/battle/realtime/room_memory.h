// What the master announces once, by an event, and a client that was away at that moment would never learn.
// The master keeps it in the room's properties as well. Storing does nothing on the other client.
#pragma once

namespace pipfort::room_memory {

// Only the first master's start counts.
void StoreMatchStart();
void RestoreClock();

// The room server tells a rejoining client the lives too, but a mob can leak before that client is in the
// room.
void StoreLives();
void RestoreLives();

// Which dice are silenced or hypnotized.
void StoreCurses();
void RestoreCurses();

}  // namespace pipfort::room_memory
