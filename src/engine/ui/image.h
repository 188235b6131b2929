// A picture (ImageWidget.qml). SetEnabled hides it without hiding the objects below it.
#pragma once

#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"

namespace pipfort {

class Image : public Widget {
public:
    using Widget::Widget;

    Sprite GetSprite() const;
    void SetSprite(Sprite sprite);
    // Multiplies the picture's colours, alpha included.
    Color GetColor() const { return Read<Color>("tint"); }
    void SetColor(Color tint) { Owner().Set("tint", tint); }
    // How much of the picture is shown, from the left: 0 to 1.
    float FillAmount() const { return Read<float>("fillAmount"); }
    void SetFillAmount(float amount) { Owner().Set("fillAmount", Clamp01(amount)); }

private:
    void OnEnabledChanged() override;

    Sprite _sprite;
};

}  // namespace pipfort
