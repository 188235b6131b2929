// The fliers that QML makes: `FlyingImage` and `FlyingItem` of Pipfort.Engine.
#pragma once

#include <QtQuick/private/qquickimage_p.h>

#include "engine/qt/fliers.h"

namespace pipfort {

// A picture that flies, such as a shot.
class FlyingImage : public QQuickImage, public Flier {
    Q_OBJECT

public:
    explicit FlyingImage(QQuickItem* parent = nullptr);

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
};

// A group that flies with all that it holds, such as a mob. It draws nothing itself.
class FlyingItem : public QQuickItem, public Flier {
    Q_OBJECT

public:
    explicit FlyingItem(QQuickItem* parent = nullptr);

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
};

}  // namespace pipfort
