// Where the numbers that float up from hits on mobs are written. A number is read where it comes to rest,
// for a second or so, so it is written near its mob, whole on the screen, off the boards and the bars, and
// clear of every number that can still be read; a hit that finds no such place shows no number. A mob
// under heavy fire, or a crowd of them, so shows a few numbers at a time instead of a stack.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/geometry.h"

namespace pipfort {

// In canvas units.
struct NumberField {
    // What every screen shows.
    Rect screen;
    // What no number may cover; a board's rim may be touched.
    std::vector<Rect> boards;
    std::vector<Rect> bars;
};

class NumberPlaces {
public:
    // Where a number of `letters` letters in `fontSize` over a mob at `mob` is put, as InfoPopup takes a
    // place, in canvas units; none when every place near the mob is covered, off the screen or still taken
    // by another number. A place given out is taken until that number has been read, by game time `now`.
    std::optional<Vec2> Take(Vec2 mob, std::size_t letters, float fontSize, const NumberField& field,
                             double now);
    // How many numbers can still be read.
    std::size_t TakenCount() const { return _taken.size(); }

private:
    struct Taken {
        // From where its letters start to where they come to rest.
        Rect flight;
        double readUntil;
    };

    std::vector<Taken> _taken;
};

}  // namespace pipfort
