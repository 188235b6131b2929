/*
 * Keeps a decal's picture in step with its properties and leaves out heaped decals that others
 * hide. Setters and size changes ask for a new source, while changes of place or visibility polish
 * the decal. Before the next frame, that polish settles all decals of the same sprite under the
 * same parent, and those whose state changed are drawn again.
 */
#include "engine/qt/decal.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <QSGTransformNode>
#include <QtQuick/private/qquickitem_p.h>

#include "engine/base/geometry.h"
#include "engine/qt/art_provider.h"
#include "engine/qt/engine_bridge.h"

namespace pipfort {
namespace {

// A covered decal may show beyond those over it by a rim of this share of its radius.
constexpr qreal kUncoveredRim = 0.2;
// One point every 30 degrees.
constexpr int kRimPoints = 12;

struct Disc {
    QPointF middle;
    qreal radius;

    // Compares squares, which spares a root; a point right on the edge is held.
    bool Holds(QPointF point) const {
        const QPointF off = point - middle;
        return off.x() * off.x() + off.y() * off.y() <= radius * radius;
    }
};

// The largest circle that fits the drawn bounds: an area of 80 by 60 gives a radius of 30.
Disc DrawnDisc(const QQuickItem& item) {
    const QRectF area = DrawnArea(item);
    return {area.center(), std::min(area.width(), area.height()) / 2};
}

// Tests sample points rather than the exact shape. For a radius of 50 these are the middle and 12
// points 40 away from it. Each may be held by a different disc, so several together can cover one
// that none covers alone.
bool IsCoveredBy(const Disc& disc, const std::vector<Disc>& over) {
    const auto isHeld = [&](QPointF point) {
        return std::ranges::any_of(over, [&](const Disc& other) { return other.Holds(point); });
    };
    if (!isHeld(disc.middle)) return false;
    const qreal reach = disc.radius * (1 - kUncoveredRim);
    for (int i = 0; i < kRimPoints; ++i) {
        const qreal angle = 2 * std::numbers::pi * i / kRimPoints;
        if (!isHeld(disc.middle + reach * QPointF(std::cos(angle), std::sin(angle)))) return false;
    }
    return true;
}

std::uint64_t NextSerial() {
    static std::uint64_t made = 0;
    return ++made;
}

}  // namespace

Decal::Decal(QQuickItem* parent) : FlyingImage(parent), _serial(NextSerial()) {
    SetPooled(true);
    setWidth(kCanvasUnitsPerWorldUnit);
    // Any setting or binding of the height replaces this one.
    bindableHeight().setBinding([this] { return width(); });
}

Decal::~Decal() {
    // A covered decal hides nothing, as Settle counts only drawn ones as cover.
    if (!_isHeaped || _isCovered || !parentItem()) return;
    // What it covered may show now.
    for (QQuickItem* sibling : parentItem()->childItems()) {
        // This decal is still among its parent's children here, and still casts to Decal, so it
        // has to be skipped.
        if (auto* other = qobject_cast<Decal*>(sibling); other && other != this && other->_isHeaped) {
            other->polish();
            return;
        }
    }
}

void Decal::setHeaped(bool heaped) {
    if (std::exchange(_isHeaped, heaped) == heaped) return;
    Stir();
    Q_EMIT heapedChanged();
}

void Decal::setSprite(const QString& sprite) {
    if (_sprite == sprite) return;
    _sprite = sprite;
    UpdateSource();
    Q_EMIT spriteChanged();
}

void Decal::setTint(const QColor& tint) {
    if (_tint == tint) return;
    _tint = tint;
    UpdateSource();
    Q_EMIT tintChanged();
}

void Decal::setResolution(qreal resolution) {
    if (_resolution == resolution) return;
    _resolution = resolution;
    UpdateSource();
    Q_EMIT resolutionChanged();
}

void Decal::componentComplete() {
    // The base marks the item complete, without which UpdateSource returns early.
    FlyingImage::componentComplete();
    if (EngineBridge* bridge = EngineBridge::Of(*this)) {
        _pixelRatio = bridge->PixelRatio();
        connect(bridge, &EngineBridge::canvasChanged, this, [this, bridge] {
            _pixelRatio = bridge->PixelRatio();
            UpdateSource();
        });
    }
    UpdateSource();
}

void Decal::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    FlyingImage::geometryChange(newGeometry, oldGeometry);
    // A mere move keeps the picture.
    if (newGeometry.size() != oldGeometry.size()) UpdateSource();
}

void Decal::itemChange(ItemChange change, const ItemChangeData& value) {
    FlyingImage::itemChange(change, value);
    if (change == ItemParentHasChanged || change == ItemVisibleHasChanged || change == ItemSceneChange)
        Stir();
}

void Decal::OnParkedChange() {
    FlyingImage::OnParkedChange();
    Stir();
}

void Decal::OnDrawingMoved() {
    Stir();
}

void Decal::Stir() {
    // A decal that has just left its heap while covered still needs one polish, in which
    // updatePolish clears the mark. Several calls before a frame lead to one polish.
    if (_isHeaped || _isCovered) polish();
}

void Decal::updatePolish() {
    FlyingImage::updatePolish();
    if (parentItem()) Settle(*parentItem());
    if (!_isHeaped && std::exchange(_isCovered, false)) update();
}

// Settles the whole heap, not just this decal, so a polish of any member will do. Of three in one
// spot with serials 3, 5 and 8, the first is drawn and the other two are covered; once 3 is gone,
// 5 is drawn and still covers 8.
void Decal::Settle(const QQuickItem& parent) const {
    std::vector<Decal*> heap;
    for (QQuickItem* sibling : parent.childItems()) {
        if (auto* decal = qobject_cast<Decal*>(sibling);
            decal && decal->_isHeaped && decal->_sprite == _sprite)
            heap.push_back(decal);
    }
    std::ranges::sort(heap, {}, &Decal::_serial);
    std::vector<Disc> drawn;
    for (Decal* decal : heap) {
        const Disc disc = DrawnDisc(*decal);
        // One that is hidden, parked or without a size neither covers others nor counts as
        // covered.
        const bool isShown = IsShown(*decal) && disc.radius > 0;
        const bool isCovered = isShown && IsCoveredBy(disc, drawn);
        if (isShown && !isCovered) drawn.push_back(disc);
        if (std::exchange(decal->_isCovered, isCovered) != isCovered) decal->update();
    }
}

QSGNode* Decal::updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) {
    // The base sets the node's matrix afresh each time, so the collapse below must follow it and
    // does not outlast the cover: the next update without it restores the place.
    node = FlyingImage::updatePaintNode(node, data);
    // Drawn to one point, as a parked flier is, so that the renderer keeps it where it was.
    if (_isCovered) {
        QSGTransformNode* place = QQuickItemPrivate::get(this)->itemNode();
        QMatrix4x4 matrix = place->matrix();
        matrix.scale(0, 0);
        place->setMatrix(matrix);
    }
    return node;
}

void Decal::UpdateSource() {
    // The first source is worked out once QML has set everything, so that building a decal loads no picture
    // in vain.
    if (!isComponentComplete()) return;
    // A width of 100 at a pixel ratio of 1.5 and a resolution of 2 asks for 300 pixels.
    setSource(QUrl(ArtProvider::Source(_sprite, size() * _pixelRatio * _resolution, _tint, false)));
}

}  // namespace pipfort
