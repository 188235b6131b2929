// Draws an item above its whole scene while it seems to stay where it is. Qt Quick orders only siblings, so
// the item moves into a holder that mimics its parent, and a stand-in keeps its place in the layout.
#pragma once

#include <QPointer>
#include <QQuickItem>

#include "engine/base/ref.h"

namespace pipfort {

class MatrixTransform;

class Lift final : public Tracked {
public:
    Lift(QQuickItem& item, QQuickItem& sceneRoot, int order);
    // Puts the item back, if it still exists.
    ~Lift() override;

    QQuickItem& StandIn() { return _standIn; }
    void Follow();

private:
    QPointer<QQuickItem> _item;
    QQuickItem _standIn;
    QQuickItem _holder;
    MatrixTransform* _holderTransform;
};

}  // namespace pipfort
