#include "engine/qt/fliers.h"

#include <algorithm>

#include <QSGTransformNode>
#include <QtQuick/private/qquickitem_p.h>

#include "engine/qt/decal.h"
#include "engine/qt/flying_items.h"

namespace pipfort {

// The item's own place, turn and scale are kept here too, as reading them from Qt waits on memory.
Flier::Flier(QQuickItem& item)
    : _item(item), _ownPlace(item.position()), _ownTurn(item.rotation()), _ownScale(item.scale()) {
    QObject::connect(&item, &QQuickItem::scaleChanged, &item, [this] {
        _ownScale = _item.scale();
        _scale = {1, 1};
        _item.update();
        OnDrawingMoved();
    });
    // The window places the item's node anew for each change of its own transform, and not its drawing.
    QObject::connect(&item, &QQuickItem::transformOriginChanged, &item, [this] { Redraw(); });
}

bool Flier::IsFlying() const {
    return QQuickItemPrivate::get(&_item)->transforms.isEmpty();
}

// A parked flier is drawn nowhere, and drawn anew as it comes out: a shot that has hit goes on following its
// mob, unseen, and nothing of it needs drawing until then.
void Flier::MoveTo(QPointF position) {
    const QPointF shift = position - _ownPlace;
    if (std::exchange(_shift, shift) == shift || _parked) return;
    _item.update();
    OnDrawingMoved();
}

void Flier::TurnTo(qreal degrees) {
    const qreal turn = degrees - _ownTurn;
    if (std::exchange(_turn, turn) == turn || _parked) return;
    _item.update();
    OnDrawingMoved();
}

void Flier::ScaleTo(qreal x, qreal y) {
    if (_ownScale == 0) _item.setScale(1);
    const QSizeF scale(x / _ownScale, y / _ownScale);
    if (std::exchange(_scale, scale) == scale || _parked) return;
    _item.update();
    OnDrawingMoved();
}

void Flier::MoveForReal(QPointF position) {
    if (!std::exchange(_shift, {}).isNull()) _item.update();
    _item.setPosition(position);
}

void Flier::SetPooled(bool pooled) {
    _pooled = pooled;
    if (!pooled) Park(false);
}

void Flier::Park(bool parked) {
    if (std::exchange(_parked, parked) == parked) return;
    _item.update();
    OnParkedChange();
}

QPointF Flier::DrawnPosition() const {
    return _ownPlace + _shift;
}

qreal HeldFlierOpacity(qreal opacity) {
    return std::clamp(opacity, kLeastOpaqueFlier, kMostOpaqueFlier);
}

// The fliers are these two and what derives from them, and both draw. Most items above a flier hold others
// and draw nothing, which their flags say without a look at their types.
const Flier* FlierOf(const QQuickItem& item) {
    if (!item.flags().testFlag(QQuickItem::ItemHasContents)) return nullptr;
    if (const auto* image = qobject_cast<const FlyingImage*>(&item)) return image;
    return qobject_cast<const FlyingItem*>(&item);
}

Flier* FlierOf(QQuickItem& item) {
    return const_cast<Flier*>(FlierOf(std::as_const(item)));
}

bool IsShown(const QQuickItem& item) {
    if (!item.isVisible()) return false;
    for (const QQuickItem* at = &item; at; at = at->parentItem()) {
        if (const Flier* flier = FlierOf(*at); flier && flier->IsParked()) return false;
    }
    return true;
}

QTransform DrawnToScene(const QQuickItem& item) {
    QTransform toScene;
    for (const QQuickItem* at = &item; at; at = at->parentItem()) {
        if (const Flier* flier = FlierOf(*at)) {
            toScene *= flier->DrawnToParent();
        } else {
            QTransform toParent;
            QQuickItemPrivate::get(at)->itemToParentTransform(toParent);
            toScene *= toParent;
        }
    }
    return toScene;
}

QRectF DrawnArea(const QQuickItem& item) {
    return DrawnToScene(item).mapRect(QRectF({}, item.size()));
}

void Flier::OnGeometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    _ownPlace = newGeometry.topLeft();
    if (newGeometry != oldGeometry) OnDrawingMoved();
    if (newGeometry.topLeft() == oldGeometry.topLeft()) return;
    if (!std::exchange(_shift, {}).isNull()) return _item.update();
    Redraw();
}

void Flier::OnItemChange(QQuickItem::ItemChange change, const QQuickItem::ItemChangeData& value) {
    if (change != QQuickItem::ItemRotationHasChanged) return;
    _ownTurn = value.realValue;
    _turn = 0;
    _item.update();
}

bool Flier::ChangesDrawing() const {
    return _parked || !_shift.isNull() || _turn != 0 || _scale != QSizeF{1, 1};
}

void Flier::Redraw() {
    if (ChangesDrawing()) _item.update();
}

// The window's own matrix, between the shift and the drawing's turn and scale.
QTransform Flier::DrawnToParent() const {
    QTransform toParent;
    QQuickItemPrivate::get(&_item)->itemToParentTransform(toParent);
    // What was drawn before it had transforms of its own stays behind.
    if (!IsFlying()) return toParent;
    QTransform own;
    if (_turn != 0 || _scale != QSizeF{1, 1}) {
        const QPointF origin = _item.transformOriginPoint();
        own.translate(origin.x(), origin.y());
        own.rotate(_turn);
        own.scale(_scale.width(), _scale.height());
        own.translate(-origin.x(), -origin.y());
    }
    return own * toParent * QTransform::fromTranslate(_shift.x(), _shift.y());
}

void Flier::PlaceNode() {
    // A matrix made from a QTransform claims to be any 4 x 4 one, and Qt's renderer merges nothing under a
    // matrix that may leave the plane: each mob, die and shot would be drawn by itself.
    QMatrix4x4 matrix(DrawnToParent());
    // Parked, all that it holds is drawn to one point, which the GPU fills with nothing.
    if (_parked) matrix.scale(0, 0);
    matrix.optimize();
    QQuickItemPrivate::get(&_item)->itemNode()->setMatrix(matrix);
}

void RegisterFliers() {
    qmlRegisterType<FlyingImage>("Pipfort.Engine", 1, 0, "FlyingImage");
    qmlRegisterType<FlyingItem>("Pipfort.Engine", 1, 0, "FlyingItem");
    qmlRegisterType<Decal>("Pipfort.Engine", 1, 0, "Decal");
}

FlyingImage::FlyingImage(QQuickItem* parent) : QQuickImage(parent), Flier(static_cast<QQuickItem&>(*this)) {}

void FlyingImage::OnParkedChange() {
    Q_EMIT parkedChanged();
}

void FlyingImage::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    OnGeometryChange(newGeometry, oldGeometry);
    QQuickImage::geometryChange(newGeometry, oldGeometry);
}

void FlyingImage::itemChange(ItemChange change, const ItemChangeData& value) {
    OnItemChange(change, value);
    QQuickImage::itemChange(change, value);
}

QSGNode* FlyingImage::updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) {
    PlaceNode();
    return QQuickImage::updatePaintNode(node, data);
}

FlyingItem::FlyingItem(QQuickItem* parent) : QQuickItem(parent), Flier(static_cast<QQuickItem&>(*this)) {
    setFlag(ItemHasContents);
}

void FlyingItem::OnParkedChange() {
    Q_EMIT parkedChanged();
}

void FlyingItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    OnGeometryChange(newGeometry, oldGeometry);
    QQuickItem::geometryChange(newGeometry, oldGeometry);
}

void FlyingItem::itemChange(ItemChange change, const ItemChangeData& value) {
    OnItemChange(change, value);
    QQuickItem::itemChange(change, value);
}

QSGNode* FlyingItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    PlaceNode();
    delete node;
    return nullptr;
}

}  // namespace pipfort
