// Between the game's value types and Qt's.
#pragma once

#include <string_view>

#include <QPointF>
#include <QString>
#include <QVariant>

#include "engine/scene/view.h"

namespace pipfort {

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Qt's y axis points down.
inline QPointF ToQPoint(Vec2 offset) {
    return {offset.x, -offset.y};
}
inline Vec2 FromQPoint(QPointF offset) {
    return {static_cast<float>(offset.x()), static_cast<float>(-offset.y())};
}

QVariant ToVariant(const ViewValue& value);
ViewValue FromVariant(const QVariant& value);

}  // namespace pipfort
