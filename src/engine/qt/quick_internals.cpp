#include "engine/qt/quick_internals.h"

#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickwindow_p.h>

namespace pipfort {

bool IsVisibleItself(const QQuickItem& item) {
    return QQuickItemPrivate::get(&item)->explicitVisible;
}

void PolishItems(QQuickWindow& window) {
    QQuickWindowPrivate::get(&window)->polishItems();
}

}  // namespace pipfort
