/*
 * Turns a player's attributes, received as key and value texts, into typed figures, and computes
 * the win rate and the place on the rating scale. Keys and Parse walk the same field list, so a
 * field added there is both requested and read.
 */
#include "popups/profile/profile_stats.h"

#include <algorithm>

#include "api/records/player_records.h"
#include "engine/base/numbers.h"

namespace pipfort {
namespace {

void Read(const std::string& text, int& field) {
    field = ParseInt(text).value_or(0);
}

void Read(const std::string& text, float& field) {
    field = ParseFloat(text).value_or(0);
}

void Read(const std::string& text, std::string& field) {
    field = text;
}

}  // namespace

std::vector<std::string> ProfileStats::Keys() {
    std::vector<std::string> keys;
    const ProfileStats stats;
    VisitFields(stats, [&](const char* key, const auto&) { keys.emplace_back(key); });
    return keys;
}

ProfileStats ProfileStats::Parse(const std::vector<UserAttribute>& attributes) {
    ProfileStats stats;
    VisitFields(stats, [&](const char* key, auto& field) {
        // With a repeated key the first entry counts.
        const auto found = std::ranges::find(attributes, key, &UserAttribute::key);
        if (found != attributes.end() && !found->val.IsNull()) Read(found->val.ToString(), field);
    });
    return stats;
}

int ProfileStats::WinRate() const {
    if (gameCount < 1) return 100;
    // Rounded to a whole number: 7 wins in 9 games give 78.
    return RoundToInt(static_cast<float>(gameWinCount) / static_cast<float>(gameCount) * 100);
}

float RatingScaleValue(float rating, const std::vector<int>& thresholds) {
    if (thresholds.empty()) return 0;
    rating = std::min(rating, static_cast<float>(thresholds.back()));
    // Written as a negation so that NaN also ends here.
    if (!(rating > 0)) return 0;

    // Always finds one, as the rating was cut to the last threshold.
    const auto next =
        std::ranges::find_if(thresholds, [&](int at) { return static_cast<float>(at) >= rating; });
    const auto from = static_cast<float>(next == thresholds.begin() ? 0 : *(next - 1));
    // The divisor is above 0, since from lies below the rating. With thresholds 0, 100 and 300 a
    // rating of 200 gives 33.3 * (2 + 0.5), about 83.3.
    const float share = (rating - from) / (static_cast<float>(*next) - from);
    return 100 / static_cast<float>(thresholds.size()) *
           (static_cast<float>(next - thresholds.begin()) + share);
}

}  // namespace pipfort
