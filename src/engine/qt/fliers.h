// Items that fly about, a hundred at a time. Moving, turning or scaling a Qt Quick item is dear, as it tells
// its listeners, its children and its window, and waits on their memory. A flier's moves, turns and scales
// only change how it is drawn, with all inside it: the item keeps the place, rotation and scale that Qt last
// gave it, and a change of one of them by Qt puts that part of the drawing back. So a flier suits what
// nothing anchors to or lays out; the engine's bounds and hit tests look at it as it is drawn. While an
// item has transforms of its own, it flies no more than any item.
#pragma once

#include <QQuickItem>
#include <QTransform>

namespace pipfort {

void RegisterFliers();

// Just under what Qt's renderer takes for opaque, and just over what it takes for clear. A pooled flier is
// held between the two, as the renderer sorts the window anew whenever a part of it turns opaque, clear or
// neither, and fliers fade by the dozen.
inline constexpr qreal kMostOpaqueFlier = 0.999;
inline constexpr qreal kLeastOpaqueFlier = 0.002;
// The opacity that a pooled flier is given for the one asked.
qreal HeldFlierOpacity(qreal opacity);

// Whether the item and all above it are visible and not parked.
bool IsShown(const QQuickItem& item);
// From the item's own coordinates to the window's, as it is drawn: with what the fliers among it and the
// items above it have changed.
QTransform DrawnToScene(const QQuickItem& item);
// Its own area, as it is drawn in the window.
QRectF DrawnArea(const QQuickItem& item);

class Flier {
public:
    bool IsFlying() const;
    // Its top left in its parent, as setPosition takes it.
    void MoveTo(QPointF position);
    // About its transform origin, as setRotation does.
    void TurnTo(qreal degrees);
    // About its transform origin, along its own axes after the turn.
    void ScaleTo(qreal x, qreal y);
    // Puts the drawing back on the item's place, and moves the item there.
    void MoveForReal(QPointF position);
    QPointF DrawnPosition() const;
    // From its own coordinates to its parent's, as it is drawn.
    QTransform DrawnToParent() const;

    // A pooled flier is parked where another item would be hidden. A hidden item's pictures leave the
    // renderer, and each that comes or goes makes it sort all that the window draws anew; a parked one's
    // stay, drawn to nothing. Parked, it takes no input, counts as not drawn, and says so to QML by `parked`.
    bool IsPooled() const { return _pooled; }
    void SetPooled(bool pooled);
    bool IsParked() const { return _parked; }
    void Park(bool parked);

protected:
    explicit Flier(QQuickItem& item);
    ~Flier() = default;
    Flier(const Flier&) = delete;
    Flier& operator=(const Flier&) = delete;

    // For the item's overrides of the same names.
    void OnGeometryChange(const QRectF& newGeometry, const QRectF& oldGeometry);
    void OnItemChange(QQuickItem::ItemChange change, const QQuickItem::ItemChangeData& value);
    // While the window brings the item's nodes up to date, after it has placed the item's own node.
    void PlaceNode();
    // For the item's `parkedChanged`.
    virtual void OnParkedChange() = 0;
    // After the drawing has been moved, turned or scaled.
    virtual void OnDrawingMoved() {}

private:
    bool ChangesDrawing() const;
    void Redraw();

    QQuickItem& _item;
    QPointF _ownPlace;
    qreal _ownTurn;
    qreal _ownScale;
    // From the item's place to where it is drawn, in the parent's coordinates.
    QPointF _shift;
    // Of the drawing, over the item's own.
    qreal _turn = 0;
    QSizeF _scale{1, 1};
    bool _pooled = false;
    bool _parked = false;
};

// Null for an item that is no flier. Bounds and hit tests ask it of every item above, and it costs a
// fraction of a cast across to `Flier`.
const Flier* FlierOf(const QQuickItem& item);
Flier* FlierOf(QQuickItem& item);

}  // namespace pipfort
