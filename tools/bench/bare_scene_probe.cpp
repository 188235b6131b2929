// What Qt Quick costs by itself on this machine: pictures that move over a background, and no game.
#include <cmath>
#include <thread>

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <fmt/format.h>

#include "engine/base/files.h"
#include "tools/bench/probes.h"
#include "tools/headless/system_time.h"

namespace pipfort::bench {
namespace {

// Frames drawn before measuring begins, so that the costs of starting up stay out of the figures.
constexpr int kBareWarmUpFrames = 60;
constexpr int kBareFrames = 600;
constexpr double kBareFrameSeconds = 1.0 / 60;

// The pictures are as large as a mob.
constexpr auto kBareScene = R"(
import QtQuick
Rectangle {{
    width: 540; height: 960; color: "darkseagreen"
    Repeater {{
        model: {}
        Image {{ width: 48; height: 48; sourceSize: Qt.size(48, 48); source: "{}" }}
    }}
}})";

// The place depends only on the frame and the picture's index, so each run draws the same motion.
// x stays within 6 and 486 and y within 6 and 906, so a picture of 48 never leaves the scene of
// 540 by 960.
void MovePictures(const QList<QQuickItem*>& pictures, int frame) {
    for (int i = 0; i < pictures.size(); ++i) {
        pictures[i]->setPosition(
            {246 + 240 * std::sin(frame * 0.01 + i), 456 + 450 * std::cos(frame * 0.013 + i * 0.7)});
    }
}

}  // namespace

// Either counts batches or times frames, depending on whether the task yields a tally. Both ways
// use the same scene and the same motion.
Json ProbeBareScene(const Json& task) {
    const std::unique_ptr<RenderTally> tally = StartBatchCount(task);
    MakeWindowApplication();
    QQmlEngine engine;
    QQuickWindow window;
    QQmlComponent component(&engine);
    const std::string picture = "file://" + AssetPath("art/mobs/1.svg");
    // fmt turns the doubled braces of the scene into single ones and fills in the number of
    // pictures and their source.
    component.setData(fmt::format(kBareScene, task.at("items").get<int>(), picture).c_str(), {});
    const std::unique_ptr<QQuickItem> scene(qobject_cast<QQuickItem*>(component.create()));
    if (!scene) throw std::runtime_error(component.errorString().toStdString());
    // This makes the window show the scene but does not hand over ownership. The unique_ptr still
    // deletes it, before the component, window and engine, which were declared earlier.
    scene->setParentItem(window.contentItem());
    window.resize(scene->size().toSize());
    window.show();

    std::string renderer;
    // The name can be read only while a context is current, which it is during this signal.
    // Without OpenGL it stays empty, and the timed run fails below.
    QObject::connect(&window, &QQuickWindow::afterRendering, [&] {
        const QOpenGLContext* context = QOpenGLContext::currentContext();
        if (context) renderer = reinterpret_cast<const char*>(context->functions()->glGetString(GL_RENDERER));
    });

    if (tally) {
        int frame = 0;
        for (; frame < kBareWarmUpFrames; ++frame) {
            MovePictures(scene->childItems(), frame);
            QCoreApplication::processEvents();
        }
        return {{"batches", CountBatches(*tally, kBareFrames, [&] {
                     // Goes on from the frame that the warm-up reached, so the pictures do not
                     // jump.
                     MovePictures(scene->childItems(), ++frame);
                     QCoreApplication::processEvents();
                 })}};
    }
    std::vector<double> frames;
    // The frames below zero are the warm-up: they are drawn and paced like the others but not
    // recorded, which leaves 600 costs.
    for (int frame = -kBareWarmUpFrames; frame < kBareFrames; ++frame) {
        const double start = SecondsOn(CLOCK_MONOTONIC);
        MovePictures(scene->childItems(), frame);
        QCoreApplication::processEvents();
        const double cost = SecondsOn(CLOCK_MONOTONIC) - start;
        if (frame >= 0) frames.push_back(cost);
        // Sleeps for the rest of the frame, after its cost was taken: a frame of 4 ms leaves about
        // 12.7 ms. If the frame took too long the duration is negative and the call returns at
        // once.
        std::this_thread::sleep_for(std::chrono::duration<double>(kBareFrameSeconds - cost));
    }
    if (renderer.empty()) throw std::runtime_error("this display has no OpenGL");
    return {{"whole", Spread(frames)},
            {"memory", ResidentMegabytes()},
            {"peakMemory", PeakResidentMegabytes()},
            {"renderer", renderer}};
}

}  // namespace pipfort::bench
