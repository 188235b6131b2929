/*
 * Serves QML with translations, sprite sources and files, and tells it when the language or the
 * canvas changes. The canvas reports its size through SetCanvas, whose signal makes bindings and
 * decals work out their sources again.
 */
#include "engine/qt/engine_bridge.h"

#include <QQmlContext>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/qt/art_provider.h"
#include "engine/qt/conversions.h"
#include "engine/qt/fliers.h"
#include "engine/qt/markup.h"
#include "engine/runtime/localization.h"

namespace pipfort {

EngineBridge::EngineBridge() {
    // Passes the change on as a signal, on which bindings to the language run again.
    Localization::Changed().Subscribe(this, &EngineBridge::languageChanged);
}

EngineBridge* EngineBridge::Of(const QObject& item) {
    // Null for an item that QML did not make.
    const QQmlContext* context = qmlContext(&item);
    return context ? qobject_cast<EngineBridge*>(context->contextProperty(kContextName).value<QObject*>())
                   : nullptr;
}

QString EngineBridge::LanguageCode() {
    return ToQString(Localization::CurrentLanguage().code);
}

void EngineBridge::SetCanvas(qreal height, qreal pixelRatio) {
    // In steps, so that dragging the window's edge does not draw every sprite anew at each pixel.
    constexpr qreal kSteps = 16;
    _canvasHeight = height;
    // Rounded up, so that sprites are not drawn with too few pixels: 1.3 * 16 = 20.8 becomes 21, a
    // ratio of 1.3125.
    _pixelRatio = std::ceil(pixelRatio * kSteps) / kSteps;
    Q_EMIT canvasChanged();
}

QString EngineBridge::translate(const QString& key) const {
    const std::string text = Localization::Translate(key.toStdString());
    // An empty translation counts as a missing one, and the key is shown in its place.
    if (!text.empty()) return ToQString(text);
    Log::Error("No translation of \"{}\"", key.toStdString());
    return key;
}

QString EngineBridge::styled(const QString& markup, qreal fontSize) const {
    return ToStyledText(markup, fontSize);
}

QString EngineBridge::art(const QString& sprite, qreal width, qreal height, const QColor& tint,
                          bool grey) const {
    return ArtProvider::Source(sprite, {width, height}, tint, grey);
}

qreal EngineBridge::flierOpacity(qreal opacity) const {
    return HeldFlierOpacity(opacity);
}

QString EngineBridge::readAsset(const QString& path) const {
    return ToQString(ReadFile(AssetPath(path.toStdString())).value_or(""));
}

}  // namespace pipfort
