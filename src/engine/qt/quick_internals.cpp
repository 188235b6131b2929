#include "engine/qt/quick_internals.h"

#include <QtQml/private/qqmldata_p.h>
#include <QtQml/private/qqmlproperty_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickwindow_p.h>

namespace pipfort {

bool IsVisibleItself(const QQuickItem& item) {
    return QQuickItemPrivate::get(&item)->explicitVisible;
}

void PolishItems(QQuickWindow& window) {
    QQuickWindowPrivate::get(&window)->polishItems();
}

bool IsBound(const WriteTarget& target) {
    // The binding bit first, as binding() would test it: the target's aliases are resolved already, so a
    // write every frame skips binding()'s own alias lookup.
    const QQmlData* data = QQmlData::get(target.object);
    const int index = target.property.propertyIndex();
    if (!data || index < 0 || !data->hasBindingBit(index)) return false;
    return QQmlPropertyPrivate::binding(target.object, QQmlPropertyIndex(index));
}

WriteTarget FindWriteTarget(const QQmlProperty& property) {
    const QQmlPropertyPrivate* data = QQmlPropertyPrivate::get(property);
    if (!data || !data->object || data->valueTypeData.isValid()) return {};
    const auto [object, index] = QQmlPropertyPrivate::findAliasTarget(data->object, data->encodedIndex());
    if (!object || index.hasValueTypeIndex()) return {};
    return {object, object->metaObject()->property(index.coreIndex())};
}

}  // namespace pipfort
