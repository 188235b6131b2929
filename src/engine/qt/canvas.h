// The part of a window that the game draws on: 1080 units wide, 9:16 to 9:21, centred between black bars.
#pragma once

#include <array>

#include <QQuickItem>

#include "engine/scene/object.h"

namespace pipfort {

class EngineBridge;

class Canvas final : public QObject {
public:
    Canvas(QQuickWindow& window, EngineBridge& bridge);

    QQuickItem& LayerItem(Layer layer) { return _layers.at(static_cast<std::size_t>(layer)); }

    Vec2 FromWindow(QPointF point) const;
    // An area of the window, turned once for both corners.
    Rect FromWindow(const QRectF& area) const;
    QPointF ToWindow(Vec2 position) const;

    // The topmost object that catches the pointer there; null when none does.
    Object* HitTest(Vec2 position) const;
    // What of an object is on the screen: its bounds within those of whatever clips it. Nothing when it is
    // hidden, fully transparent or out of view.
    std::optional<Rect> VisiblePart(const Object& object) const;

private:
    void Fit();

    QQuickWindow& _window;
    EngineBridge& _bridge;
    QQuickItem _root;
    std::array<QQuickItem, static_cast<std::size_t>(Layer::System) + 1> _layers;
};

}  // namespace pipfort
