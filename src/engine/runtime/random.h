// The game's one source of chance, seeded by the engine so that a run can be repeated. Not for secrets.
#pragma once

#include <cstdint>

namespace pipfort {

class Random {
public:
    static void Seed(std::uint64_t seed);

    // `max` is excluded; an empty range gives `min`.
    static int Range(int min, int max);
    // `max` is included.
    static float Range(float min, float max);

    // One element of a container that is not empty.
    template <class Container>
    static decltype(auto) Pick(Container& items) {
        return items.at(Range(0, static_cast<int>(items.size())));
    }
};

}  // namespace pipfort
