// The server's own random source, apart from the game's so that neither disturbs a seeded run of the other.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace pipfort::server {

class Chance {
public:
    explicit Chance(std::uint32_t seed) : _engine(seed) {}

    // Both ends included.
    int Between(int least, int most) { return std::uniform_int_distribution(least, most)(_engine); }

    bool Percent(double percent) { return std::uniform_real_distribution(0.0, 100.0)(_engine) < percent; }

    // The list must not be empty.
    template <class List>
    const auto& OneOf(const List& list) {
        return list[Between(0, static_cast<int>(std::size(list)) - 1)];
    }

private:
    std::mt19937 _engine;
};

}  // namespace pipfort::server
