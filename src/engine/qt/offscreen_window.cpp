/*
 * Runs a stage in a window that needs no screen, feeds it made-up input and takes pictures of it.
 * Input positions are in canvas units and are turned into window points before Qt sees them.
 * Events are delivered at once, but work that their handlers post waits until Settle or an event
 * loop runs it. Picture settles by itself.
 */
#include "engine/qt/offscreen_window.h"

#include <QGuiApplication>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QScopeGuard>

#include "engine/qt/conversions.h"
#include "engine/qt/stage.h"

namespace pipfort {
namespace {

QQuickWindow& Sized(QQuickWindow& window, QSize size) {
    window.resize(size);
    // Set by hand, because the content item otherwise learns its size from a resize event, which a
    // window that is never shown may not get.
    window.contentItem()->setSize(size);
    return window;
}

}  // namespace

void EnsureOffscreenApplication() {
    if (QCoreApplication::instance()) return;
    // The application keeps referring to the count and the arguments, so they have to outlive this
    // call.
    static int count = 1;
    static char name[] = "pipfort";
    static char* arguments[] = {name, nullptr};
    // Has to come before the application is made, as that is when Qt picks its platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never freed: Qt's own statics do not survive being torn down among the program's.
    [[maybe_unused]] static const auto* application = new QGuiApplication(count, arguments);
}

// The order of the members matters: the window is built on the control, and the stage on the
// window. They go in reverse, the stage first and the control last.
struct OffscreenWindow::Assembly {
    Assembly(QSize size, bool isShown)
        : window(isShown ? QQuickWindow() : QQuickWindow(&control)), stage(Sized(window, size)) {}

    void Send(QEvent&& event) { QCoreApplication::sendEvent(&window, &event); }
    void SendMouse(QEvent::Type type, Vec2 position, Qt::MouseButton button, Qt::MouseButtons held) {
        const QPointF point = stage.GetCanvas().ToWindow(position);
        Send(QMouseEvent(type, point, point, button, held, Qt::NoModifier));
    }

    QQuickRenderControl control;
    QQuickWindow window;
    // Goes after the stage. The software renderer frees a texture only in a sync after its picture has gone.
    const QScopeGuard<std::function<void()>> freeTextures{[this] {
        window.releaseResources();
        control.sync();
    }};
    Stage stage;
};

OffscreenWindow::OffscreenWindow(int width, int height, bool isShown) {
    EnsureOffscreenApplication();
    // Chosen before the window is made, as Qt settles on a backend when it first needs one.
    if (!isShown && QQuickWindow::sceneGraphBackend() != "software")
        QQuickWindow::setSceneGraphBackend("software");
    _assembly = std::make_unique<Assembly>(QSize(width, height), isShown);
    if (isShown) _assembly->window.show();
    // No platform gives focus to a hidden window, and without it no item would have the active
    // focus that typing needs.
    _assembly->Send(QFocusEvent(QEvent::FocusIn));
}

// Stands here because the assembly is a complete type only in this file.
OffscreenWindow::~OffscreenWindow() = default;

ViewFactory& OffscreenWindow::Views() {
    return _assembly->stage.Views();
}

void OffscreenWindow::Settle() {
    QCoreApplication::sendPostedEvents();
    // Deferred deletions can stay in the queue after the plain call, so they are asked for by
    // type, before the layout.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Views().LayOut();
    if (_assembly->window.isVisible()) QCoreApplication::processEvents();
}

void OffscreenWindow::Press(Vec2 position) {
    _assembly->SendMouse(QEvent::MouseButtonPress, position, Qt::LeftButton, Qt::LeftButton);
}

// The left button counts as held, so this is a drag, not a hover.
void OffscreenWindow::Move(Vec2 position) {
    _assembly->SendMouse(QEvent::MouseMove, position, Qt::NoButton, Qt::LeftButton);
}

// The held buttons are those after the event, so the left one is no longer among them.
void OffscreenWindow::Release(Vec2 position) {
    _assembly->SendMouse(QEvent::MouseButtonRelease, position, Qt::LeftButton, Qt::NoButton);
}

void OffscreenWindow::Wheel(Vec2 position, int notches) {
    const QPointF point = _assembly->stage.GetCanvas().ToWindow(position);
    // One notch is 120 units, so -2 notches send -240, and a positive count turns the wheel away
    // from the user.
    _assembly->Send(QWheelEvent(point, point, {}, {0, notches * QWheelEvent::DefaultDeltasPerStep},
                                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false));
}

void OffscreenWindow::Type(const std::string& text) {
    // Whole code points, so that a character outside the basic plane is one key press and not two
    // halves.
    for (const char32_t character : ToQString(text).toUcs4()) {
        // Qt numbers its letter keys by their capitals: 'a' is sent as key 65, while the event's
        // text keeps the small letter.
        auto key = static_cast<int>(QChar::toUpper(character));
        if (character == '\n') key = Qt::Key_Return;
        if (character == '\b') key = Qt::Key_Backspace;
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            _assembly->Send(QKeyEvent(type, key, Qt::NoModifier, QString::fromUcs4(&character, 1)));
        }
    }
}

Object* OffscreenWindow::HitTest(Vec2 position) const {
    return _assembly->stage.GetCanvas().HitTest(position);
}

std::optional<Rect> OffscreenWindow::VisiblePart(const Object& object) const {
    return _assembly->stage.GetCanvas().VisiblePart(object);
}

Vec2 OffscreenWindow::ToPixels(Vec2 position) const {
    const QPointF point = _assembly->stage.GetCanvas().ToWindow(position);
    return {static_cast<float>(point.x()), static_cast<float>(point.y())};
}

QImage OffscreenWindow::Picture() {
    Settle();
    _assembly->control.sync();
    return _assembly->window.grabWindow();
}

void OffscreenWindow::SavePicture(const std::string& file) {
    if (!Picture().save(ToQString(file), "PNG")) throw std::runtime_error("cannot write " + file);
}

}  // namespace pipfort
