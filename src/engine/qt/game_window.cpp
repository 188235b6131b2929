#include "engine/qt/game_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <malloc.h>

#include "engine/base/files.h"
#include "engine/qt/conversions.h"
#include "engine/runtime/application.h"
#include "engine/runtime/engine.h"

namespace pipfort {
namespace {

constexpr QSize kPreferredSize(540, 960);
constexpr QSize kSmallestSize(216, 384);
// Leaves room for the window's own frame.
constexpr qreal kScreenShare = 0.94;
// Qt's renderer keeps every batch that it has made, with a vertex and an index buffer as large as the most
// that the batch has held, and the driver and Qt's queue of uploads keep copies of them. In a battle the
// batches are made anew almost every frame, as the numbers change, and the largest of them (the monsters,
// some 120 KB) lands in a different one each time, so that such buffers outgrow each other by turns, each
// leaving the block that it outgrew free. Once a larger block of its own mapping has been freed, the C
// library serves blocks of this size from its heap, which then fills with holes that it cannot give back; a
// block that is a mapping of its own goes back to the system as it is freed.
constexpr int kLargestHeapBlock = 64 << 10;

QQuickWindow& FittedToScreen(QQuickWindow& window) {
    const QSize room = window.screen()->availableSize() * kScreenShare;
    window.resize(kPreferredSize.scaled(kPreferredSize.boundedTo(room), Qt::KeepAspectRatio));
    window.setMinimumSize(kSmallestSize);
    return window;
}

void SetUnlessGiven(const char* variable, const char* value) {
    if (!qEnvironmentVariableIsSet(variable)) qputenv(variable, value);
}

}  // namespace

void GameWindow::ConfigureQt() {
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    // Drawing on the main thread, straight after the frame, leaves the animation clock to the game.
    qputenv("QSG_RENDER_LOOP", "basic");
    SetUnlessGiven("QT_QPA_UPDATE_IDLE_TIME", "0");
    // Room for all of a battle's sprites in one texture: the renderer draws neighbours of one texture
    // together, and a sprite that no longer fits gets a texture, and so draw calls, of its own.
    SetUnlessGiven("QSG_ATLAS_WIDTH", "2048");
    SetUnlessGiven("QSG_ATLAS_HEIGHT", "2048");
    // Backgrounds would fill it by themselves.
    SetUnlessGiven("QSG_ATLAS_SIZE_LIMIT", "512");
}

GameWindow::GameWindow(const QString& title) : _stage(FittedToScreen(_window)) {
    _window.setTitle(title);
    _window.setIcon(QIcon(ToQString(AssetPath("art/brand/icon.svg"))));
    _frameTimer.setTimerType(Qt::PreciseTimer);
}

void GameWindow::Run(Engine& engine) {
    const QObject running;
    QObject::connect(&_frameTimer, &QTimer::timeout, &running, [&] { RunFrame(engine); });
    QObject::connect(&_window, &QWindow::activeChanged, &running,
                     [&] { engine.SetFocused(_window.isActive()); });
    QObject::connect(&_window, &QWindow::windowStateChanged, &running,
                     [&](Qt::WindowState state) { engine.SetPaused(state == Qt::WindowMinimized); });
    RunFrame(engine);
    _window.show();
    _frameTimer.start();
    QGuiApplication::exec();
    _frameTimer.stop();
}

void GameWindow::RunFrame(Engine& engine) {
    engine.RunFrame();
    if (Application::quitRequested) QGuiApplication::quit();
    // Rounded down, the timer runs slightly ahead of the display, and the wait for the buffer swap sets the
    // pace.
    const int interval = 1000 / std::max(Application::targetFrameRate, 1);
    if (_frameTimer.interval() != interval) _frameTimer.setInterval(interval);
}

}  // namespace pipfort
