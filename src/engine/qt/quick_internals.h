// The few things the engine needs that Qt Quick offers only in its private headers.
#pragma once

#include <QMetaProperty>
#include <QPointer>

class QQmlProperty;
class QQuickItem;
class QQuickWindow;

namespace pipfort {

// The item's own `visible`, whatever that of its ancestors.
bool IsVisibleItself(const QQuickItem& item);

// Runs the layouts that are waiting for the window's next picture.
void PolishItems(QQuickWindow& window);

// Where the writes to a QML property end up, through any aliases: an object and one of its own properties.
// Null for a part of a value, such as font.pixelSize.
struct WriteTarget {
    QPointer<QObject> object;
    QMetaProperty property;
};
WriteTarget FindWriteTarget(const QQmlProperty& property);

// Whether QML has bound the property, as Qt.binding can do again after any write.
bool IsBound(const WriteTarget& target);

}  // namespace pipfort
