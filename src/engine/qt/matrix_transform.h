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

    void applyTo(QMatrix4x4* matrix) const override {
        // Said to be flat, so that what it holds can still be drawn together with its neighbours.
        QMatrix4x4 own(_transform);
        own.optimize();
        *matrix *= own;
    }

private:
    QTransform _transform;
};

}  // namespace pipfort
