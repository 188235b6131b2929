// What templates reach through Ui.qml: the language, the canvas, and the sources of sprites.
#pragma once

#include <QColor>
#include <QObject>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace pipfort {

class EngineBridge final : public QObject, public Tracked {
    Q_OBJECT
    Q_PROPERTY(QString language READ LanguageCode NOTIFY languageChanged)
    Q_PROPERTY(qreal pixelRatio MEMBER _pixelRatio NOTIFY canvasChanged)
    Q_PROPERTY(qreal canvasHeight MEMBER _canvasHeight NOTIFY canvasChanged)

public:
    // The name under which templates reach it.
    static constexpr const char* kContextName = "engineBridge";

    EngineBridge();

    // The bridge of the engine that made the item, if QML made it.
    static EngineBridge* Of(const QObject& item);

    static QString LanguageCode();
    qreal PixelRatio() const { return _pixelRatio; }
    void SetCanvas(qreal height, qreal pixelRatio);

    Q_INVOKABLE QString translate(const QString& key) const;
    Q_INVOKABLE QString styled(const QString& markup, qreal fontSize) const;
    Q_INVOKABLE QString art(const QString& sprite, qreal width, qreal height, const QColor& tint,
                            bool grey) const;
    // For a pooled flier that QML fades, such as a mob: see `HeldFlierOpacity`.
    Q_INVOKABLE qreal flierOpacity(qreal opacity) const;
    // Empty when there is no such file.
    Q_INVOKABLE QString readAsset(const QString& path) const;

Q_SIGNALS:
    void languageChanged();
    void canvasChanged();

private:
    qreal _pixelRatio = 1;
    qreal _canvasHeight = kCanvasHeight;
};

}  // namespace pipfort
