// Everything that puts the game into a Qt Quick window, seen or unseen: the canvas, the templates, the
// animation clock and the input. It must outlive the Engine that uses its views.
#pragma once

#include "engine/qt/animation_clock.h"
#include "engine/qt/canvas.h"
#include "engine/qt/engine_bridge.h"
#include "engine/qt/qml_view_factory.h"
#include "engine/ui/pointer_router.h"

class QKeyEvent;
class QMouseEvent;

namespace pipfort {

class Stage final : public QObject, public Tracked {
public:
    explicit Stage(QQuickWindow& window);

    ViewFactory& Views() { return _views; }
    const Canvas& GetCanvas() const { return _canvas; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnMouse(const QMouseEvent& event);
    void OnKey(const QKeyEvent& event);
    // The text input that has the keyboard, or null.
    QQuickItem* Typing() const;

    QQuickWindow& _window;
    AnimationClock _animations;
    EngineBridge _bridge;
    Canvas _canvas;
    QmlViewFactory _views;
    PointerRouter _pointer;
};

}  // namespace pipfort
