#include "engine/qt/fliers.h"

#include <QSGTransformNode>
#include <QtQuick/private/qquickitem_p.h>

namespace pipfort {

Flier::Flier(QQuickItem& item) : _item(item) {
    // The window places the item's node anew when it turns or scales.
    QObject::connect(&item, &QQuickItem::scaleChanged, &item, [this] { Redraw(); });
}

void Flier::MoveTo(QPointF position) {
    if (!QQuickItemPrivate::get(&_item)->transforms.isEmpty()) {
        _item.setPosition(position);
        return;
    }
    const QPointF shift = position - _item.position();
    if (std::exchange(_shift, shift) != shift) _item.update();
}

QPointF Flier::DrawnPosition() const {
    return _item.position() + _shift;
}

QRectF Flier::DrawnArea() const {
    const QQuickItem* parent = _item.parentItem();
    const QPointF sceneShift = parent ? parent->mapToScene(_shift) - parent->mapToScene({}) : _shift;
    return _item.mapRectToScene({{}, _item.size()}).translated(sceneShift);
}

void Flier::OnGeometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    if (newGeometry.topLeft() != oldGeometry.topLeft() && !_shift.isNull()) {
        _shift = {};
        _item.update();
    }
}

void Flier::OnItemChange(QQuickItem::ItemChange change) {
    if (change == QQuickItem::ItemRotationHasChanged) Redraw();
}

void Flier::Redraw() {
    if (!_shift.isNull()) _item.update();
}

// The same matrix as the window's own, after the shift.
void Flier::ShiftNode() {
    QQuickItemPrivate& item = *QQuickItemPrivate::get(&_item);
    QTransform toParent;
    item.itemToParentTransform(toParent);
    QMatrix4x4 matrix;
    matrix.translate(static_cast<float>(_shift.x()), static_cast<float>(_shift.y()));
    item.itemNode()->setMatrix(matrix * QMatrix4x4(toParent));
}

void RegisterFliers() {
    qmlRegisterType<FlyingImage>("Pipfort.Engine", 1, 0, "FlyingImage");
    qmlRegisterType<FlyingItem>("Pipfort.Engine", 1, 0, "FlyingItem");
}

FlyingImage::FlyingImage(QQuickItem* parent) : QQuickImage(parent), Flier(static_cast<QQuickItem&>(*this)) {}

void FlyingImage::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    OnGeometryChange(newGeometry, oldGeometry);
    QQuickImage::geometryChange(newGeometry, oldGeometry);
}

void FlyingImage::itemChange(ItemChange change, const ItemChangeData& value) {
    OnItemChange(change);
    QQuickImage::itemChange(change, value);
}

QSGNode* FlyingImage::updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) {
    ShiftNode();
    return QQuickImage::updatePaintNode(node, data);
}

FlyingItem::FlyingItem(QQuickItem* parent) : QQuickItem(parent), Flier(static_cast<QQuickItem&>(*this)) {
    setFlag(ItemHasContents);
}

void FlyingItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    OnGeometryChange(newGeometry, oldGeometry);
    QQuickItem::geometryChange(newGeometry, oldGeometry);
}

void FlyingItem::itemChange(ItemChange change, const ItemChangeData& value) {
    OnItemChange(change);
    QQuickItem::itemChange(change, value);
}

QSGNode* FlyingItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    ShiftNode();
    delete node;
    return nullptr;
}

}  // namespace pipfort
