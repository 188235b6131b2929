// A window that needs no display, for tools and tests: it takes synthetic input and draws only when asked.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/object.h"

class QImage;

namespace pipfort {

// Makes Qt's application object, without a display, unless there is one. It lasts until the process ends.
void EnsureOffscreenApplication();

class OffscreenWindow {
public:
    // In pixels. To time the drawing, `isShown` puts it on the display after all; that needs an application
    // object that is set up as for the game's own window.
    explicit OffscreenWindow(int width = 540, int height = 960, bool isShown = false);
    ~OffscreenWindow();

    ViewFactory& Views();
    // After each frame: delivers what Qt has posted and settles the layouts. A shown window draws.
    void Settle();

    // Positions are on the canvas.
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    void Wheel(Vec2 position, int notches);
    // One key press for each character; '\n' is the return key and '\b' the backspace key.
    void Type(const std::string& text);

    Object* HitTest(Vec2 position) const;
    // Nothing when the object is hidden, fully transparent or out of view.
    std::optional<Rect> VisiblePart(const Object& object) const;
    // From the top left corner of the picture.
    Vec2 ToPixels(Vec2 position) const;

    QImage Picture();
    // Throws std::runtime_error when the file cannot be written.
    void SavePicture(const std::string& file);

private:
    struct Assembly;
    std::unique_ptr<Assembly> _assembly;
};

}  // namespace pipfort
