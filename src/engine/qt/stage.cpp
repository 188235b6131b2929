/*
 * Feeds a window's events to the game. Mouse and wheel positions are converted to the canvas and
 * go to the pointer router, which is updated once a frame in the Network phase. These events stop
 * here, while key presses also go on to Qt, so that text inputs receive them. A change of pause or
 * the loss of focus cancels what the pointer was doing.
 */
#include "engine/qt/stage.h"

#include <QQuickWindow>

#include "engine/base/log.h"
#include "engine/runtime/application.h"
#include "engine/runtime/frame.h"

namespace pipfort {

// _canvas is given _bridge, and _views is given both, so the members must stay declared in that
// order.
Stage::Stage(QQuickWindow& window)
    : _window(window),
      _canvas(window, _bridge),
      _views(window, _canvas, _bridge),
      _pointer([this](Vec2 position) { return _canvas.HitTest(position); }) {
    window.installEventFilter(this);
    OnFramePhase(FramePhase::Network).Subscribe(this, [this] { _pointer.Update(); });
    Application::PauseChanged().Subscribe(this, [this](bool /*paused*/) { _pointer.Cancel(); });
}

// Qt turns the touches that no item takes into mouse events, so these cover the finger too.
bool Stage::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            // While paused, mouse events are still swallowed, so they do not reach the items
            // either.
            if (!Application::IsPaused()) OnMouse(static_cast<QMouseEvent&>(*event));
            return true;
        case QEvent::MouseButtonDblClick:  // Its second press has come as a press already.
            return true;
        case QEvent::Wheel: {
            const auto& wheel = static_cast<QWheelEvent&>(*event);
            // A notch is 120 units: 240 gives 2, and a fine wheel's 60 gives 0.5, which integer
            // division would lose.
            const float notches =
                static_cast<float>(wheel.angleDelta().y()) / int{QWheelEvent::DefaultDeltasPerStep};
            _pointer.Wheel(_canvas.FromWindow(wheel.position()), notches);
            return true;
        }
        case QEvent::KeyPress: OnKey(static_cast<QKeyEvent&>(*event)); return false;
        case QEvent::FocusOut: _pointer.Cancel(); return false;
        default: return false;
    }
}

void Stage::OnMouse(const QMouseEvent& event) {
    const Vec2 position = _canvas.FromWindow(event.position());
    if (event.type() == QEvent::MouseMove) return _pointer.Move(position);
    // Presses and releases count for the left button only; moves count whatever is held.
    if (event.button() != Qt::LeftButton) return;
    if (event.type() == QEvent::MouseButtonRelease) return _pointer.Release(position);
    // A tap on an input field gives the keyboard straight back to it.
    if (QQuickItem* input = Typing()) input->setFocus(false);
    _pointer.Press(position);
}

// Qt's codes for these keys equal the ASCII codes of the capitals and digits, so the R key raises
// 'R' with or without Shift. Keys typed into a text input raise nothing.
void Stage::OnKey(const QKeyEvent& event) {
    const int key = event.key();
    const bool named = (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
    if (!named || event.isAutoRepeat() || Typing()) return;
    RunGuarded("a key press", [key] { Input::KeyPressed().Raise(static_cast<char>(key)); });
}

QQuickItem* Stage::Typing() const {
    QQuickItem* item = _window.activeFocusItem();
    return item && item->flags().testFlag(QQuickItem::ItemAcceptsInputMethod) ? item : nullptr;
}

}  // namespace pipfort
