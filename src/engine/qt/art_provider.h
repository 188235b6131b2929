// Draws sprites at the size, tint and greyness that an image's source names. Doing so on the processor, once
// for each source, works alike on every graphics backend and lets all sprites share one texture atlas.
#pragma once

#include <QCache>
#include <QColor>
#include <QQuickImageProvider>

namespace pipfort {

class ArtProvider final : public QQuickImageProvider {
public:
    static constexpr const char* kName = "art";

    ArtProvider();

    // The source of a sprite fitted into so many pixels; empty when there is nothing to draw.
    static QString Source(const QString& sprite, QSizeF pixels, QColor tint, bool grey);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QImage Plain(const QString& sprite, QSize bounds);

    QCache<QString, QImage> _drawn;
};

}  // namespace pipfort
