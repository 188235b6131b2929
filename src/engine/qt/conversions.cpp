/*
 * Carries view values into Qt's variants and back, picking the conversion by the type held. Points
 * turn their y axis over in both directions, so a point that goes out and returns is unchanged.
 */
#include "engine/qt/conversions.h"

#include <QColor>

namespace pipfort {
namespace {

// One overload for each type that a view value may hold; std::visit does not compile if one has no
// match.
struct VariantMaker {
    QVariant operator()(bool value) const { return value; }
    QVariant operator()(int value) const { return value; }
    QVariant operator()(float value) const { return static_cast<double>(value); }
    QVariant operator()(const std::string& text) const { return ToQString(text); }
    QVariant operator()(Vec2 point) const { return ToQPoint(point); }
    QVariant operator()(Color color) const {
        // A channel of 1.2 arrives as 1.
        return QColor::fromRgbF(Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a));
    }
    QVariant operator()(const std::vector<Vec2>& points) const {
        QVariantList list;
        for (const Vec2 point : points) list.append(ToQPoint(point));
        return list;
    }
};

}  // namespace

QVariant ToVariant(const ViewValue& value) {
    return std::visit(VariantMaker(), value);
}

ViewValue FromVariant(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Bool: return value.toBool();
        case QMetaType::Int: return value.toInt();
        case QMetaType::Float:
        case QMetaType::Double: return value.toFloat();
        case QMetaType::QPointF: return FromQPoint(value.toPointF());
        case QMetaType::QColor: {
            const auto color = value.value<QColor>();
            return Color{color.redF(), color.greenF(), color.blueF(), color.alphaF()};
        }
        // Any other type comes back as text, which is empty when Qt cannot turn it into a string.
        default: return value.toString().toStdString();
    }
}

}  // namespace pipfort
