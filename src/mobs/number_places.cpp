#include "mobs/number_places.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "popups/battle/info_popup.h"

namespace pipfort {
namespace {

// Where the letters start, from the mob's middle: at best on its head, so that they rise clear of it. Where
// a bar or a board leaves no room for the rise there, they may start lower, down to just under the mob.
constexpr float kNumberHighest = 40;
constexpr float kNumberLowest = -64;
// Or beside that, by a number's width and a gap, on either side.
constexpr std::array<float, 3> kNumberColumns{0, -1, 1};
// Between two numbers, a space of their font, so that two side by side read as two; and from the screen's
// edge.
constexpr float kNumberGapShare = 0.3f;
constexpr float kNumberScreenMargin = 8;
// How far letters may reach into a board, over its rim and, at the start of the rise, just over the edge of
// its dice: the gap between a board and the bars over the middle of the field is a little lower than a
// critical hit's rise. Bars are kept clear.
constexpr float kBoardTouch = 20;
constexpr float kBarTouch = 2;

struct Span {
    float low;
    float high;
};

// The highest start in [lowest, highest] that no span forbids; a start inside a span is forbidden.
std::optional<float> HighestFree(float lowest, float highest, const std::vector<Span>& forbidden) {
    float start = highest;
    for (bool moved = true; moved && start >= lowest;) {
        moved = false;
        for (const Span& span : forbidden) {
            if (span.low < start && start < span.high) {
                start = span.low;
                moved = true;
            }
        }
    }
    return start >= lowest ? std::optional(start) : std::nullopt;
}

}  // namespace

std::optional<Vec2> NumberPlaces::Take(Vec2 mob, std::size_t letters, float fontSize,
                                       const NumberField& field, double now) {
    std::erase_if(_taken, [now](const Taken& taken) { return taken.readUntil <= now; });

    // The letters of a number put at the mob, which the search moves about.
    const Rect atMob = InfoPopup::LetterArea(mob, letters, fontSize);
    const Vec2 size = atMob.Size();
    const float fromPlace = atMob.Center().y - mob.y;
    const float rise = InfoPopup::kRise.y;
    const float gap = kNumberGapShare * fontSize;

    static std::vector<Span> forbidden;
    std::optional<Vec2> best;
    float bestCost = 0;
    for (const float column : kNumberColumns) {
        const float middle = mob.x + column * (size.x + gap);
        const float left = middle - size.x / 2;
        const float right = middle + size.x / 2;
        if (left < field.screen.min.x + kNumberScreenMargin ||
            right > field.screen.max.x - kNumberScreenMargin)
            continue;

        // Spans of the letters' middle at the start, from what lies across the column.
        forbidden.clear();
        const auto forbid = [&](const Rect& area, float margin) {
            if (area.max.x + margin <= left || right <= area.min.x - margin) return;
            forbidden.push_back({area.min.y - margin - rise - size.y / 2, area.max.y + margin + size.y / 2});
        };
        for (const Rect& area : field.boards) forbid(area, -kBoardTouch);
        for (const Rect& area : field.bars) forbid(area, -kBarTouch);
        for (const Taken& taken : _taken) forbid(taken.flight, gap);

        const float lowest =
            std::max(mob.y + kNumberLowest, field.screen.min.y + kNumberScreenMargin + size.y / 2);
        const float highest =
            std::min(mob.y + kNumberHighest, field.screen.max.y - kNumberScreenMargin - rise - size.y / 2);
        const std::optional<float> start = HighestFree(lowest, highest, forbidden);
        if (!start) continue;
        const float cost = std::abs(middle - mob.x) + (mob.y + kNumberHighest - *start);
        if (!best || cost < bestCost) {
            best = Vec2{middle, *start};
            bestCost = cost;
        }
    }
    if (!best) return std::nullopt;

    const Rect flight{{best->x - size.x / 2, best->y - size.y / 2},
                      {best->x + size.x / 2, best->y + size.y / 2 + rise}};
    _taken.push_back({flight, now + InfoPopup::kReadSeconds});
    return Vec2{best->x, best->y - fromPlace};
}

}  // namespace pipfort
