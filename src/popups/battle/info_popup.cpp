#include "popups/battle/info_popup.h"

#include "engine/motion/tween.h"

namespace pipfort {
namespace {

constexpr float kShakeStrength = 1;
constexpr float kShakeSeconds = 0.2f;
constexpr float kHoldSeconds = 0.5f;
constexpr float kFadeSeconds = 1;
constexpr Vec2 kRise{0, 100};
constexpr float kRiseSeconds = 0.5f;
constexpr int kOrder = 10;
constexpr int kPriorityOrder = 11;

}  // namespace

void InfoPopup::Fill(const std::string& text, float fontSize, Color color, bool priority) {
    infoText->SetColor(color);
    Owner().Set("fontSize", fontSize);
    Owner().Set("z", priority ? kPriorityOrder : kOrder);
    infoText->SetText(text);
    _shownText = text;
}

void InfoPopup::Show() {
    Object& text = Owner();
    text.SetAlpha(1);
    Tween::ShakeScale(text, kShakeStrength, kShakeSeconds);
    Tween::MoveLocal(text, text.LocalPosition() + kRise, kRiseSeconds);
    Tween::Fade(text, 0, kFadeSeconds).SetDelay(kShakeSeconds + kHoldSeconds).OnComplete([this] {
        SetActive(false);
        infoText->SetColor(kWhite);
    });
}

void InfoPopupPoolingObjects::OnEnable() {
    for (int i = 0; i < amountOfObjects; ++i) Grow();
}

Ref<InfoPopup> InfoPopupPoolingObjects::GetPooledObject() {
    for (const Ref<InfoPopup>& popup : pooledObjects) {
        if (!popup->IsActiveSelf()) return popup;
    }
    return willGrow ? Grow() : nullptr;
}

Ref<InfoPopup> InfoPopupPoolingObjects::GetPooledObject(const std::string& text) {
    for (const Ref<InfoPopup>& popup : pooledObjects) {
        if (!popup->IsActiveSelf() && popup->ShownText() == text) return popup;
    }
    return GetPooledObject();
}

Ref<InfoPopup> InfoPopupPoolingObjects::Grow() {
    const Template recipe{"InfoPopup", "battle/FloatingText", [](Object& text) { text.Add<InfoPopup>(); }};
    return pooledObjects.emplace_back(Object::Instantiate(recipe, &Owner(), false).Get<InfoPopup>());
}

}  // namespace pipfort
