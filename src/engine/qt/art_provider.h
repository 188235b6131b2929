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

    // The source of a sprite fitted into so many pixels; empty when there is nothing to draw. The sprite may
    // be a stack of sprites joined by '+', the lowest first, drawn into one picture so that they cost the
    // screen one. Each may say what share of the bounds it fills about their middle, and its own tint:
    // "faces/fire:0.86+battle/halo::ffdc6b".
    static QString Source(const QString& sprite, QSizeF pixels, QColor tint, bool grey);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QImage Plain(const QString& sprite, QSize bounds);
    QImage Stacked(const QString& sprites, QSize bounds);

    QCache<QString, QImage> _drawn;
};

}  // namespace pipfort
