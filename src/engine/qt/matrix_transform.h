// An item transform that code sets as a matrix.
#pragma once

#include <QMatrix4x4>
#include <QQuickItem>

namespace pipfort {

class MatrixTransform final : public QQuickTransform {
public:
    // Belongs to the item.
    explicit MatrixTransform(QQuickItem& item) : QQuickTransform(&item) { appendToItem(&item); }

    void Set(const QTransform& transform) {
        if (std::exchange(_transform, transform) != transform) update();
    }

    void applyTo(QMatrix4x4* matrix) const override { *matrix *= QMatrix4x4(_transform); }

private:
    QTransform _transform;
};

}  // namespace pipfort
