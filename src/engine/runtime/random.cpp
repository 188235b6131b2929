/*
 * One generator, seeded from the random device on first use, serves both ranges.
 */
#include "engine/runtime/random.h"

#include <random>

namespace pipfort {
namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 generator(std::random_device{}());
    return generator;
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    Generator().seed(seed);
}

int Random::Range(int min, int max) {
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Generator());
}

float Random::Range(float min, float max) {
    constexpr int kSteps = 1 << 24;  // As many as a float can tell apart.
    // The draw runs from 0 to kSteps inclusive, so the fraction reaches both 0 and 1.
    return min + (max - min) * (static_cast<float>(Range(0, kSteps + 1)) / kSteps);
}

}  // namespace pipfort
