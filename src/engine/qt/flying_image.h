// A picture that flies about, a hundred at a time. Moving a Qt Quick item is dear, as it tells its
// listeners, its children and its window, and waits on their memory. Its moves only shift where its
// picture is drawn: the item keeps the place that setPosition last gave it. So it suits a bare picture
// that nothing anchors to; one with items inside, or with transforms of its own, moves as any item does.
#pragma once

#include <QtQuick/private/qquickimage_p.h>

namespace pipfort {

class FlyingImage : public QQuickImage {
    Q_OBJECT

public:
    static void Register();

    explicit FlyingImage(QQuickItem* parent = nullptr);

    // Its top left in its parent, as setPosition takes it.
    void MoveTo(QPointF position);
    QPointF DrawnPosition() const { return position() + _shift; }
    // Where the picture is drawn, in the window's coordinates.
    QRectF DrawnArea() const;

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

private:
    // From the item's place to where its picture is drawn, in the parent's coordinates.
    QPointF _shift;
};

}  // namespace pipfort
