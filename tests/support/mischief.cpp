/*
 * Makes random but repeatable trouble for tests: awkward numbers and texts, and damaged bytes.
 * Everything is drawn from one source, seeded from the environment or else with 1. Each draw moves
 * that source on, so a run repeats only with the same seed and the same order of calls.
 */
#include "tests/support/mischief.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/numbers.h"

namespace pipfort {
namespace {

int NumberInEnvironment(const char* name, int byDefault) {
    const char* text = std::getenv(name);
    if (!text) return byDefault;
    // Zero, a negative number or text that is no number throws instead of giving the default, so a
    // mistyped setting cannot pass unnoticed.
    if (const std::optional<int> number = ParseInt(text); number && *number > 0) return *number;
    throw std::runtime_error(fmt::format("{} must be a positive whole number", name));
}

}  // namespace

Mischief::Mischief() : _source(Seed()) {}

int Mischief::Seed() {
    return NumberInEnvironment("PIPFORT_MISCHIEF_SEED", 1);
}

int Mischief::Rounds(int byDefault) {
    return NumberInEnvironment("PIPFORT_MISCHIEF_ROUNDS", byDefault);
}

int Mischief::Between(int least, int most) {
    return std::uniform_int_distribution(least, most)(_source);
}

float Mischief::Fraction() {
    return std::uniform_real_distribution<float>()(_source);
}

int Mischief::AwkwardInt() {
    using Limits = std::numeric_limits<int>;
    if (!OneIn(4)) return Between(0, 15);
    return OneOf({-1, 44, 45, 100, 255, 65'536, 1'000'000'000, Limits::max(), Limits::min()});
}

float Mischief::AwkwardFloat() {
    using Limits = std::numeric_limits<float>;
    if (!OneIn(3)) return Fraction() * 10;
    return OneOf({0.0f, -1.0f, 100.0f, 1e-30f, 1e10f, -1e10f, Limits::max(), Limits::lowest()});
}

std::string Mischief::AwkwardText() {
    return OneOf<std::string>({"", " ", "1", "2", "-1", "99999999999999999999", "Ann", "Ёжик 🎲",
                               "{0} {} %s %1", "<b><color=#f00>", "<sprite=99>", "\"'; --", "../..",
                               R"({"id":[]})", std::string(300, 'W')});
}

std::string Mischief::Damage(std::string bytes) {
    // A wound can remove the last byte, so emptiness is checked before each one; otherwise the
    // range below would run from 0 to -1.
    for (int wounds = Between(1, 3); wounds > 0 && !bytes.empty(); --wounds) {
        const int place = Between(0, static_cast<int>(bytes.size()) - 1);
        if (OneIn(4)) {
            // A length that reaches past the end is cut short: at place 4 of five bytes, erasing 4
            // removes one.
            bytes.erase(place, Between(1, 4));
        } else if (OneIn(3)) {
            bytes.insert(place, bytes.substr(place, Between(1, 8)));
        } else {
            bytes[place] = static_cast<char>(OneIn(2) ? Between(0, 255) : bytes[place] + OneOf({-1, 1}));
        }
    }
    return bytes;
}

}  // namespace pipfort
