// The fliers that QML makes: `FlyingImage` and `FlyingItem` of Pipfort.Engine.
#pragma once

#include <QtQuick/private/qquickimage_p.h>

#include "engine/qt/fliers.h"

namespace pipfort {

// A picture that flies, such as a shot.
class FlyingImage : public QQuickImage, public Flier {
    Q_OBJECT
    Q_PROPERTY(bool pooled READ IsPooled WRITE SetPooled)
    Q_PROPERTY(bool parked READ IsParked NOTIFY parkedChanged)

public:
    explicit FlyingImage(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void parkedChanged();

protected:
    void OnParkedChange() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
};

// A group that flies with all that it holds, such as a mob. It draws nothing itself.
class FlyingItem : public QQuickItem, public Flier {
    Q_OBJECT
    Q_PROPERTY(bool pooled READ IsPooled WRITE SetPooled)
    Q_PROPERTY(bool parked READ IsParked NOTIFY parkedChanged)

public:
    explicit FlyingItem(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void parkedChanged();

protected:
    void OnParkedChange() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
};

}  // namespace pipfort
