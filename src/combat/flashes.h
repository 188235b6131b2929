// The short-lived pictures of a fight, which bear no rule. Each kind has a few items that are used in turn,
// so the busiest battle draws no more of them than a lively one.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace pipfort {

enum class Flash { Spark, Lightning, Arc, Explosion, Flare, Detonation, Fallout, Blizzard, kCount };

class Flashes final : public Component {
public:
    using Component::Component;

    // Both in world units.
    static void Show(Flash kind, Vec2 center, float radius = 0.5f);
    static void ShowBetween(Flash kind, Vec2 from, Vec2 to);
    // How long one of this kind is seen, in seconds of game time.
    static float Seconds(Flash kind);

private:
    struct Item {
        Ref<Object> object;
        Vec2 scale;
        float secondsLeft = 0;
    };
    struct Stock {
        std::vector<Item> items;
        std::size_t next = 0;
    };

    static Flashes& Instance();
    Object& Play(Flash kind, Vec2 center, Vec2 scale);
    void Update() override;

    std::array<Stock, static_cast<std::size_t>(Flash::kCount)> _stocks;
};

}  // namespace pipfort
