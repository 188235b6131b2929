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
    void SetColor(Color tint) { Owner().Set("tint", tint); }

private:
    void OnEnabledChanged() override;

    Sprite _sprite;
};

}  // namespace pipfort
