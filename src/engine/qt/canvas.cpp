/*
 * Keeps a root item scaled and centred in the window and answers questions about what is drawn on
 * it. Fit places the root at construction and whenever the window's size or screen changes, and
 * the conversions read the root's current transform, so they follow the latest fit. Game positions
 * count from the root's middle with y up, window points from the top left with y down. Hit tests
 * and visible parts go by where items are drawn, fliers included.
 */
#include "engine/qt/canvas.h"

#include <QQuickWindow>
#include <QtQuick/private/qquickitem_p.h>

#include "engine/qt/conversions.h"
#include "engine/qt/engine_bridge.h"
#include "engine/qt/fliers.h"
#include "engine/qt/item_view.h"
#include "engine/ui/pointer_router.h"

namespace pipfort {
namespace {

// 9:21 at the canvas's width: 1080 * 21 / 9.
constexpr qreal kTallestCanvas = 2520;

// A parked flier may still be visible and opaque to Qt, so it is asked first. Ancestors are not
// looked at here: both callers walk the tree themselves.
bool IsDrawn(const QQuickItem& item) {
    if (const Flier* flier = FlierOf(item); flier && flier->IsParked()) return false;
    return item.isVisible() && item.opacity() > 0;
}

// Where it is drawn, which for a flier is not where its item is.
bool Covers(const QQuickItem& item, QPointF point) {
    return item.contains(DrawnToScene(item).inverted().map(point));
}

// `owner` is the object of the nearest named item above.
Object* HitBelow(const QQuickItem& item, QPointF point, Object* owner) {
    if (!IsDrawn(item) || (item.clip() && !Covers(item, point))) return nullptr;
    const ItemView* view = ItemView::Of(item);
    if (view) {
        owner = view->GetObject();
        // An object that lets input through takes everything below it out of the test too.
        if (!owner || !owner->BlocksInput()) return nullptr;
    }
    QList<QQuickItem*> children = item.childItems();
    // Equal z keeps the order of the children, in which later ones are drawn on top. With z of 0,
    // 1 and 0 for a, b and c, the walk from the back tries b, c, a.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (Object* hit = HitBelow(**child, point, owner)) return hit;
    }
    if (!owner || !Covers(item, point)) return nullptr;
    // An item without the property reads as false. An unnamed item that blocks the pointer answers
    // with the named object above it.
    return item.property("blocksPointer").toBool() || (view && PointerRouter::Handles(*owner)) ? owner
                                                                                               : nullptr;
}

}  // namespace

Canvas::Canvas(QQuickWindow& window, EngineBridge& bridge) : _window(window), _bridge(bridge) {
    window.setColor(Qt::black);
    _root.setParentItem(window.contentItem());
    // With the origin at the corner, the position that Fit sets is where the scaled root begins.
    _root.setTransformOrigin(QQuickItem::TopLeft);
    _root.setClip(true);
    for (QQuickItem& layer : _layers) layer.setParentItem(&_root);
    connect(&window, &QWindow::widthChanged, this, &Canvas::Fit);
    connect(&window, &QWindow::heightChanged, this, &Canvas::Fit);
    connect(&window, &QWindow::screenChanged, this, &Canvas::Fit);
    Fit();
}

void Canvas::Fit() {
    // A window without a size would otherwise divide by zero below.
    const QSizeF window = _window.size().expandedTo({1, 1});
    const qreal height = std::clamp<qreal>(std::round(kCanvasWidth * window.height() / window.width()),
                                           kCanvasHeight, kTallestCanvas);
    const QSizeF size(kCanvasWidth, height);
    // A window of 540 by 1400 asks for a height of 2800 and gets 2520. The scale is then min(0.5,
    // 0.56) = 0.5, which leaves bars of 70 above and below.
    const qreal scale = std::min(window.width() / size.width(), window.height() / size.height());
    const QSizeF bars = (window - size * scale) / 2;
    _root.setScale(scale);
    _root.setPosition({std::round(bars.width()), std::round(bars.height())});
    _root.setSize(size);
    for (QQuickItem& layer : _layers) layer.setSize(size);
    _bridge.SetCanvas(height, scale * _window.effectiveDevicePixelRatio());
}

Vec2 Canvas::FromWindow(QPointF point) const {
    return FromQPoint(_root.mapFromScene(point) - _root.boundingRect().center());
}

Rect Canvas::FromWindow(const QRectF& area) const {
    const QTransform toRoot = QQuickItemPrivate::get(&_root)->windowToItemTransform();
    const QPointF middle = _root.boundingRect().center();
    // Turning y over makes the bottom left the corner with the smallest coordinates, so it goes
    // first.
    return {FromQPoint(toRoot.map(area.bottomLeft()) - middle),
            FromQPoint(toRoot.map(area.topRight()) - middle)};
}

QPointF Canvas::ToWindow(Vec2 position) const {
    return _root.mapToScene(_root.boundingRect().center() + ToQPoint(position));
}

Object* Canvas::HitTest(Vec2 position) const {
    return HitBelow(_root, ToWindow(position), nullptr);
}

std::optional<Rect> Canvas::VisiblePart(const Object& object) const {
    const ItemView* view = ItemView::Of(object);
    if (!view || !object.IsActive()) return std::nullopt;
    // Grown a little, so that an item without a size still counts as being where it is.
    constexpr qreal kMargin = 0.01;
    QRectF area = DrawnArea(view->Item()).adjusted(-kMargin, -kMargin, kMargin, kMargin);
    for (const QQuickItem* item = &view->Item(); item; item = item->parentItem()) {
        if (!IsDrawn(*item)) return std::nullopt;
        if (item->clip()) area &= DrawnArea(*item);
    }
    // A page that only touches the edge of its pager is not in view.
    const bool sliver = std::min(area.width(), area.height()) < 1 && !view->Item().size().isEmpty();
    // An unclipped item without a size gets here 0.02 across, thanks to the margin, and is exempt
    // from the sliver test.
    if (area.isEmpty() || sliver) return std::nullopt;
    return FromWindow(area);
}

}  // namespace pipfort
