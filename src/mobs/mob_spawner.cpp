/*
 * Has the room create mobs as shared objects, named by side and type, and packs what their setup
 * needs into an array of fixed order.
 */
#include "mobs/mob_spawner.h"

#include <algorithm>

#include "battle/game_controller.h"
#include "battle/realtime/realtime.h"

namespace pipfort {
namespace {

// Leaves room to count on, whatever id a peer has sent.
constexpr int kHighestNotedId = 1 << 30;

void Instantiate(bool isPlayer, int type, relay::Array data) {
    // PvE has one set for both lanes, so a mob of type 4 is mob_2_4 there, and mob_0_4 or mob_1_4
    // in PvP.
    const int side = GameController::IsPvE() ? 2 : isPlayer ? 0 : 1;
    Realtime().InstantiateRoomObject(fmt::format("mob_{}_{}", side, type), std::move(data));
}

}  // namespace

void MobSpawner::Spawn(bool isPlayer, int type, int wave, bool isLaid) {
    Instantiate(isPlayer, type, {isPlayer, isLaid, ++_id, wave});
}

void MobSpawner::Spawn(bool isPlayer, int type, int wave, const Summon& summon) {
    Instantiate(isPlayer, type,
                {isPlayer, false, ++_id, wave, summon.summonType, summon.specialMod, summon.startPoint,
                 summon.absHp});
}

void MobSpawner::NoteId(int id) {
    // The counter never goes down, and the cap keeps a huge id from bringing the next increment to
    // an overflow.
    _id = std::max(_id, std::min(id, kHighestNotedId));
}

}  // namespace pipfort
