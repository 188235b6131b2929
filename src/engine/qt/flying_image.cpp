/*
 * Draws Qt's own image below a transform node that carries an offset from the item's place. MoveTo
 * stores the offset and asks for an update, and updatePaintNode later writes it into the node's
 * matrix. The matrix depends on the item's rotation and scale as well, so while there is an offset
 * a change of either asks for an update too.
 */
#include "engine/qt/flying_image.h"

#include <QSGTransformNode>
#include <QtQuick/private/qquickitem_p.h>

namespace pipfort {

void FlyingImage::Register() {
    qmlRegisterType<FlyingImage>("Pipfort.Engine", 1, 0, "FlyingImage");
}

// The shift is drawn in the item's own axes, which turn and scale with it.
FlyingImage::FlyingImage(QQuickItem* parent) : QQuickImage(parent) {
    connect(this, &QQuickItem::scaleChanged, this, [this] {
        if (!_shift.isNull()) update();
    });
}

void FlyingImage::MoveTo(QPointF position) {
    const QQuickItemPrivate& item = *QQuickItemPrivate::get(this);
    if (!item.childItems.isEmpty() || !item.transforms.isEmpty()) {
        setPosition(position);
        return;
    }
    // Measured from the item's place, not from the last shift, so repeated moves don't add up: at
    // (10, 10), MoveTo (30, 10) gives (20, 0), and MoveTo (35, 10) then gives (25, 0).
    const QPointF shift = position - this->position();
    if (shift == _shift) return;
    _shift = shift;
    update();
}

QRectF FlyingImage::DrawnArea() const {
    const QQuickItem* parent = parentItem();
    // The shift is in the parent's coordinates, so the parent's mapping turns and scales it;
    // taking away the mapped origin leaves out the parent's own place. Under a parent scaled by 2,
    // (10, 0) becomes (20, 0).
    const QPointF sceneShift = parent ? parent->mapToScene(_shift) - parent->mapToScene({}) : _shift;
    return mapRectToScene({{}, size()}).translated(sceneShift);
}

void FlyingImage::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    // A move of the item itself puts the picture where the item is.
    if (newGeometry.topLeft() != oldGeometry.topLeft() && !_shift.isNull()) {
        _shift = {};
        update();
    }
    QQuickImage::geometryChange(newGeometry, oldGeometry);
}

void FlyingImage::itemChange(ItemChange change, const ItemChangeData& value) {
    if (change == ItemRotationHasChanged && !_shift.isNull()) update();
    QQuickImage::itemChange(change, value);
}

// The picture hangs below a node that shifts it, in the item's own axes.
QSGNode* FlyingImage::updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) {
    auto* shifted = static_cast<QSGTransformNode*>(node);
    QSGNode* picture = shifted ? shifted->firstChild() : nullptr;
    // Taken off first, as the base class may delete or replace its node, and appendChildNode below
    // needs one that has no parent.
    if (picture) shifted->removeChildNode(picture);
    picture = QQuickImage::updatePaintNode(picture, data);
    if (!picture) {
        delete shifted;
        return nullptr;
    }
    if (!shifted) shifted = new QSGTransformNode;
    shifted->appendChildNode(picture);

    QTransform toParent;
    QQuickItemPrivate::get(this)->itemToParentTransform(toParent);
    bool invertible = false;
    const QTransform fromParent = toParent.inverted(&invertible);
    // Subtracting the mapped origin cancels the item's position and leaves only turn and scale.
    // For an item turned by 90 degrees and scaled by 2, a shift of (10, 0) becomes (0, -5). A
    // scale of 0 has no inverse, and the shift is then zero.
    const QPointF shift = invertible ? fromParent.map(_shift) - fromParent.map(QPointF{}) : QPointF{};
    QMatrix4x4 matrix;
    matrix.translate(static_cast<float>(shift.x()), static_cast<float>(shift.y()));
    shifted->setMatrix(matrix);
    return shifted;
}

}  // namespace pipfort
