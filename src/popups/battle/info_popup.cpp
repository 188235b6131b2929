#include "popups/battle/info_popup.h"

#include <cmath>
#include <utility>

#include "engine/motion/tween.h"

namespace pipfort {
namespace {

constexpr float kShakeStrength = 1;
constexpr float kShakeSeconds = 0.2f;
constexpr float kHoldSeconds = 0.5f;
constexpr float kFadeSeconds = 1;
constexpr float kFadeSteps = 5;
constexpr float kRiseSeconds = 0.5f;
constexpr int kOrder = 10;
constexpr int kPriorityOrder = 11;
constexpr float kTemplateTop = 90;
constexpr float kLetterTop = 0.125f;
constexpr float kLetterWidth = 0.6f;
constexpr float kLetterHeight = 0.7f;

static_assert(InfoPopup::kReadSeconds < kShakeSeconds + kHoldSeconds + kFadeSeconds);

}  // namespace

Rect InfoPopup::LetterArea(Vec2 place, std::size_t letters, float fontSize) {
    const float top = place.y + kTemplateTop - kLetterTop * fontSize;
    const float halfWidth = kLetterWidth * fontSize * static_cast<float>(letters) / 2;
    return {{place.x - halfWidth, top - kLetterHeight * fontSize}, {place.x + halfWidth, top}};
}

// The size before the colour: a text at rest is white, so that the only looks that it passes through on the
// way are the white ones of each size.
void InfoPopup::Fill(const std::string& text, float fontSize, Color color, bool priority) {
    Owner().Set("fontSize", fontSize);
    infoText->SetColor(color);
    Owner().Set("z", priority ? kPriorityOrder : kOrder);
    infoText->SetText(text);
    _shownText = text;
}

void InfoPopup::Show() {
    Object& text = Owner();
    text.SetAlpha(1);
    Tween::ShakeScale(text, kShakeStrength, kShakeSeconds);
    Tween::MoveLocal(text, text.LocalPosition() + kRise, kRiseSeconds);
    // In steps, so that the numbers fading at about the same time share an opacity and draw together; and
    // set only at each step, as the numbers fade by the dozen.
    const auto fade = [&text, shown = 1.0f](float alpha) mutable {
        const float step = std::ceil(alpha * kFadeSteps) / kFadeSteps;
        if (std::exchange(shown, step) != step) text.SetAlpha(step);
    };
    Tween::Value(1, 0, kFadeSeconds, fade)
        .OwnedBy(this)
        .SetDelay(kShakeSeconds + kHoldSeconds)
        .OnComplete([this] {
            SetActive(false);
            infoText->SetColor(kRestColor);
        });
}

void InfoPopup::OnDisable() {
    if (onFreed) onFreed(*this);
}

void InfoPopupPoolingObjects::OnEnable() {
    for (int i = 0; i < amountOfObjects; ++i) {
        const Ref<InfoPopup> popup = Grow();
        _free.push_back({popup, popup->ShownText()});
    }
    // A look's letters are drawn the first time that a text takes it, a frame's worth of work, so they are
    // drawn now, while the battle is made, rather than at its first hit, crit or heal.
    if (pooledObjects.empty()) return;
    InfoPopup& popup = *pooledObjects.front();
    for (const NumberLook& look : {kHitLook, kCriticalHitLook, kHealLook, kSpGainLook}) {
        popup.Fill({}, look.fontSize, look.color, false);
        popup.infoText->SetColor(InfoPopup::kRestColor);
    }
}

Ref<InfoPopup> InfoPopupPoolingObjects::Take(std::vector<Free>::iterator free) {
    const Ref<InfoPopup> popup = free->popup;
    _free.erase(free);
    return popup && !popup->IsActiveSelf() ? popup : nullptr;
}

Ref<InfoPopup> InfoPopupPoolingObjects::GetPooledObject() {
    while (!_free.empty()) {
        if (Ref<InfoPopup> popup = Take(std::prev(_free.end()))) return popup;
    }
    return willGrow ? Grow() : nullptr;
}

Ref<InfoPopup> InfoPopupPoolingObjects::GetPooledObject(const std::string& text) {
    for (auto free = std::ranges::find(_free, text, &Free::text); free != _free.end();
         free = std::ranges::find(_free, text, &Free::text)) {
        if (Ref<InfoPopup> popup = Take(free)) return popup;
    }
    return GetPooledObject();
}

Ref<InfoPopup> InfoPopupPoolingObjects::Grow() {
    const Template recipe{"InfoPopup", "battle/FloatingText", [](Object& text) { text.Add<InfoPopup>(); }};
    const Ref<InfoPopup> popup = Object::Instantiate(recipe, &Owner(), false).Get<InfoPopup>();
    popup->onFreed = [pool = Ref<InfoPopupPoolingObjects>(this)](InfoPopup& freed) {
        if (pool) pool->_free.push_back({freed, freed.ShownText()});
    };
    return pooledObjects.emplace_back(popup);
}

}  // namespace pipfort
