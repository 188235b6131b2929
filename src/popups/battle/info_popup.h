// The numbers that float up over the field and fade, and the pool that they come from.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/text.h"

namespace pipfort {

// How a number over the field is written.
struct NumberLook {
    float fontSize;
    Color color;
};

inline constexpr NumberLook kHitLook{40, kWhite};
inline constexpr NumberLook kCriticalHitLook{50, {0.93f, 0.2f, 0.2f}};
inline constexpr NumberLook kHealLook{40, {0.2f, 0.7f, 0.2f}};
// SP that a die or a mob brings in.
inline constexpr NumberLook kSpGainLook{50, Color::FromRgb(0x9400ff)};

// Free while its object is inactive.
class InfoPopup final : public Component {
public:
    using Component::Component;

    // A priority text is drawn over the others.
    void Fill(const std::string& text, float fontSize, Color color, bool priority);
    // Plays the animation of an active text, and deactivates it at the end.
    void Show();
    const std::string& ShownText() const { return _shownText; }

    // What `letters` letters written at `place` cover, in canvas units, before they rise: the template
    // writes them from 90 above their place, and a letter of its face is at most 0.6 of the font size wide
    // and 0.7 high, outline and all.
    static Rect LetterArea(Vec2 place, std::size_t letters, float fontSize);
    // How far a text rises, in canvas units.
    static constexpr Vec2 kRise{0, 100};
    // From its start until it is half faded, in seconds: as long as it can be read.
    static constexpr double kReadSeconds = 1.2;
    // Of a text at rest.
    static constexpr Color kRestColor = kWhite;

    Ref<Text> infoText = Owner().GetOrAdd<Text>();
    // Told when it goes out of use.
    std::function<void(InfoPopup&)> onFreed;

private:
    void OnDisable() override;

    std::string _shownText;
};

class InfoPopupPoolingObjects final : public Component {
public:
    using Component::Component;

    // Null when all are busy and the pool may not grow. The caller shows what it takes: it comes back to the
    // pool when its object is disabled.
    Ref<InfoPopup> GetPooledObject();
    bool HasFree() const { return willGrow || !_free.empty(); }
    // The same, but a free one that shows this text already comes first: its letters need not be placed
    // again.
    Ref<InfoPopup> GetPooledObject(const std::string& text);

    // More than this cannot be read anyway, and a late wave would ask for hundreds.
    int amountOfObjects = 48;
    bool willGrow = false;
    std::vector<Ref<InfoPopup>> pooledObjects;

private:
    // A free text with what it shows, kept side by side: in a heavy fight most hits find the pool busy, and
    // looking through every text for a free one would cost more than the text itself.
    struct Free {
        Ref<InfoPopup> popup;
        std::string text;
    };

    void OnEnable() override;
    Ref<InfoPopup> Grow();
    // Null when that one is no longer free.
    Ref<InfoPopup> Take(std::vector<Free>::iterator free);

    std::vector<Free> _free;
};

}  // namespace pipfort
