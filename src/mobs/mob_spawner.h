// Puts mobs onto the field of both clients, each under an id of its own. Only the master's calls make one.
#pragma once

#include "battle/mob_summon_type.h"
#include "relay/value.h"

namespace pipfort {

class MobSpawner {
public:
    struct Summon {
        MobSummonType summonType;
        float specialMod;
        float startPoint;
        float absHp;
    };

    void Spawn(bool isPlayer, int type, int wave, bool isLaid = false);
    void Spawn(bool isPlayer, int type, int wave, const Summon& summon);

    int LastId() const { return _id; }
    // Every client counts along, so that a new master hands out no id that a live mob bears.
    void NoteId(int id);

private:
    int _id = 0;
};

}  // namespace pipfort
