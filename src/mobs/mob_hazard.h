// What a trigger does to the mobs that touch it. A component on the trigger's object, or on an object above
// it, implements IMobHazard; the mob asks it when the contact begins and when it ends, on both clients.
#pragma once

namespace pipfort {

struct MobHazard {
    enum class Kind {
        Swamp,    // Slows by `value` percent for each swamp, up to `cap`.
        Barrier,  // Stops the mob.
        Orb,      // Hits once, for `value` times the mob's hit points.
        Beam,     // Hits once, for `value`.
    };

    Kind kind;
    float value = 0;
    float cap = 0;
    // A hit heals instead.
    bool isHypnotized = false;
};

class IMobHazard {
public:
    virtual ~IMobHazard() = default;
    virtual MobHazard Hazard() const = 0;
};

}  // namespace pipfort
