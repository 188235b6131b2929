// Items that fly about, a hundred at a time. Moving a Qt Quick item is dear, as it tells its listeners, its
// children and its window, and waits on their memory. A flier's moves only shift where it is drawn, with
// all inside it: the item keeps the place that setPosition last gave it, and a move by setPosition puts
// the drawing back there. So a flier suits what nothing anchors to, lays out or looks for by its place in
// the window; an item with transforms of its own moves as any item does.
#pragma once

#include <QtQuick/private/qquickimage_p.h>

namespace pipfort {

void RegisterFliers();

class Flier {
public:
    // Its top left in its parent, as setPosition takes it.
    void MoveTo(QPointF position);
    QPointF DrawnPosition() const;
    // Where it is drawn, in the window's coordinates.
    QRectF DrawnArea() const;

protected:
    explicit Flier(QQuickItem& item);
    ~Flier() = default;
    Flier(const Flier&) = delete;
    Flier& operator=(const Flier&) = delete;

    // For the item's overrides of the same names.
    void OnGeometryChange(const QRectF& newGeometry, const QRectF& oldGeometry);
    void OnItemChange(QQuickItem::ItemChange change);
    // While the window brings the item's nodes up to date, after it has placed the item's own node.
    void ShiftNode();

private:
    void Redraw();

    QQuickItem& _item;
    // From the item's place to where it is drawn, in the parent's coordinates.
    QPointF _shift;
};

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
