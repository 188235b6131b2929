#include "engine/qt/decal.h"

#include "engine/base/geometry.h"
#include "engine/qt/art_provider.h"
#include "engine/qt/engine_bridge.h"

namespace pipfort {

Decal::Decal(QQuickItem* parent) : FlyingImage(parent) {
    SetPooled(true);
    setWidth(kCanvasUnitsPerWorldUnit);
    // Any setting or binding of the height replaces this one.
    bindableHeight().setBinding([this] { return width(); });
}

void Decal::setSprite(const QString& sprite) {
    if (_sprite == sprite) return;
    _sprite = sprite;
    UpdateSource();
    Q_EMIT spriteChanged();
}

void Decal::setTint(const QColor& tint) {
    if (_tint == tint) return;
    _tint = tint;
    UpdateSource();
    Q_EMIT tintChanged();
}

void Decal::setResolution(qreal resolution) {
    if (_resolution == resolution) return;
    _resolution = resolution;
    UpdateSource();
    Q_EMIT resolutionChanged();
}

void Decal::componentComplete() {
    FlyingImage::componentComplete();
    if (EngineBridge* bridge = EngineBridge::Of(*this)) {
        _pixelRatio = bridge->PixelRatio();
        connect(bridge, &EngineBridge::canvasChanged, this, [this, bridge] {
            _pixelRatio = bridge->PixelRatio();
            UpdateSource();
        });
    }
    UpdateSource();
}

void Decal::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    FlyingImage::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) UpdateSource();
}

void Decal::UpdateSource() {
    // The first source is worked out once QML has set everything, so that building a decal loads no picture
    // in vain.
    if (!isComponentComplete()) return;
    setSource(QUrl(ArtProvider::Source(_sprite, size() * _pixelRatio * _resolution, _tint, false)));
}

}  // namespace pipfort
