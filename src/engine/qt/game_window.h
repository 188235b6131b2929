// The window that the player sees, and the loop that runs the engine's frames for it.
#pragma once

#include <QQuickWindow>
#include <QTimer>

#include "engine/qt/stage.h"

namespace pipfort {

class Engine;

class GameWindow {
public:
    // Before Qt's application object is made.
    static void ConfigureQt();

    // 540 by 960, or as much of that as fits the screen.
    explicit GameWindow(const QString& title);

    ViewFactory& Views() { return _stage.Views(); }
    QQuickWindow& Window() { return _window; }

    // Shows the window and returns when it is closed or the game asks to quit. While it is minimised the game
    // is paused; while nothing moves nothing is drawn.
    void Run(Engine& engine);

private:
    void RunFrame(Engine& engine);

    QQuickWindow _window;
    Stage _stage;
    QTimer _frameTimer;
};

}  // namespace pipfort
