#include "engine/qt/lift.h"

#include "engine/qt/fliers.h"
#include "engine/qt/matrix_transform.h"
#include "engine/qt/quick_internals.h"
#include "engine/runtime/frame.h"

namespace pipfort {
namespace {

// Above any z that a template uses.
constexpr qreal kLiftedZ = 100000;

bool PlacesItsChildren(const QQuickItem& item) {
    return item.inherits("QQuickBasePositioner") || item.inherits("QQuickLayout");
}

}  // namespace

Lift::Lift(QQuickItem& item, QQuickItem& sceneRoot, int order)
    : _item(&item), _holderTransform(new MatrixTransform(_holder)) {
    _standIn.setParentItem(item.parentItem());
    _standIn.stackBefore(&item);
    _standIn.setPosition(item.position());
    _holder.setParentItem(&sceneRoot);
    _holder.setZ(kLiftedZ + order);
    Follow();
    item.setParentItem(&_holder);
    OnFramePhase(FramePhase::End).Subscribe(this, &Lift::Follow);
}

Lift::~Lift() {
    if (!_item || !_standIn.parentItem()) return;
    _item->setParentItem(_standIn.parentItem());
    _item->stackBefore(&_standIn);
}

void Lift::Follow() {
    const QQuickItem* home = _standIn.parentItem();
    if (!_item || !home) return;
    _standIn.setImplicitWidth(_item->width());
    _standIn.setImplicitHeight(_item->height());
    _standIn.setVisible(IsVisibleItself(*_item));
    if (PlacesItsChildren(*home)) _item->setPosition(_standIn.position());

    qreal opacity = 1;
    for (const QQuickItem* above = home; above && above != _holder.parentItem();
         above = above->parentItem()) {
        // Opacities multiply down the tree: 0.5 inside 0.5 gives 0.25. The scene's root is left
        // out, as the holder inherits from it anyway.
        opacity *= above->opacity();
    }
    _holder.setOpacity(opacity);
    _holder.setVisible(home->isVisible());
    _holder.setSize(home->size());
    // As the home is drawn, which for a flier is not where its item is.
    const QQuickItem* top = _holder.parentItem();
    _holderTransform->Set(DrawnToScene(*home) * (top ? DrawnToScene(*top).inverted() : QTransform()));
}

}  // namespace pipfort
