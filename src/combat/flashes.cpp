#include "combat/flashes.h"

#include "battle/game_scene_manager.h"
#include "engine/runtime/time.h"

namespace pipfort {
namespace {

// Every view is one world unit across.
struct Style {
    const char* view;
    std::size_t most;
    float seconds;
    // The share of its size that it starts with.
    float startSize;
};

// In the order of Flash.
constexpr std::array<Style, static_cast<std::size_t>(Flash::kCount)> kStyles{{
    {"combat/Spark", 16, 0.16f, 0.5f},
    {"combat/Lightning", 12, 0.3f, 1},
    {"combat/Arc", 18, 0.3f, 1},
    {"combat/Explosion", 6, 0.3f, 0.4f},
    {"combat/Flare", 6, 0.3f, 0.4f},
    {"combat/Detonation", 4, 0.4f, 0.4f},
    {"combat/Fallout", 2, 0.9f, 0.2f},
    {"combat/Blizzard", 2, 1.2f, 0.8f},
}};

// A flash fades during this last share of its time.
constexpr float kFadingShare = 0.6f;

}  // namespace

Flashes& Flashes::Instance() {
    return GameSceneManager::Instance()->effectParent->GetOrAdd<Flashes>();
}

void Flashes::Show(Flash kind, Vec2 center, float radius) {
    Instance().Play(kind, center, Vec2{2, 2} * radius);
}

void Flashes::ShowBetween(Flash kind, Vec2 from, Vec2 to) {
    // Every other frame mirrors the picture, so that no two bolts in a row look alike.
    const float side = Time::Frame() % 2 == 0 ? 1 : -1;
    Instance().Play(kind, (from + to) / 2, {Distance(from, to), side}).SetRotation((to - from).Angle());
}

float Flashes::Seconds(Flash kind) {
    return kStyles[static_cast<std::size_t>(kind)].seconds;
}

Object& Flashes::Play(Flash kind, Vec2 center, Vec2 scale) {
    const Style& style = kStyles[static_cast<std::size_t>(kind)];
    Stock& stock = _stocks[static_cast<std::size_t>(kind)];
    if (stock.next == stock.items.size()) {
        // Named after its picture, for whoever looks at the screen from outside.
        const std::string_view view = style.view;
        stock.items.push_back(
            {Object::Instantiate({std::string(view.substr(view.rfind('/') + 1)), style.view, {}}, &Owner()),
             {}});
    }
    Item& item = stock.items[stock.next];
    stock.next = (stock.next + 1) % style.most;

    item.scale = scale;
    item.secondsLeft = style.seconds;
    Object& object = *item.object;
    object.SetLocalPosition(center * kCanvasUnitsPerWorldUnit);
    object.SetScale(scale * style.startSize);
    object.SetAlpha(1);
    object.SetActive(true);
    return object;
}

void Flashes::Update() {
    for (std::size_t kind = 0; kind < kStyles.size(); ++kind) {
        const Style& style = kStyles[kind];
        for (Item& item : _stocks[kind].items) {
            if (item.secondsLeft <= 0) continue;
            item.secondsLeft -= Time::Delta();
            const float left = item.secondsLeft / style.seconds;
            item.object->SetActive(left > 0);
            // Until then it stays as opaque as it came.
            if (left < kFadingShare) item.object->SetAlpha(Clamp01(left / kFadingShare));
            if (style.startSize < 1)
                item.object->SetScale(item.scale * Lerp(1, style.startSize, left * left * left));
        }
    }
}

}  // namespace pipfort
