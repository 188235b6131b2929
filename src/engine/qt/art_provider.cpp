/*
 * Turns image ids into pictures for QML. Source packs sprite, size, tint and grey into an id;
 * requestImage unpacks it, draws the sprite or a stack of sprites, and recolours the result. Plain
 * keeps drawings in a cache by sprite and size, before any recolouring, so that one drawing serves
 * many tints. Downloaded pictures come in through Sprite::FromEncodedImage, which registers them
 * under a name that DrawDownload looks up.
 */
#include "engine/qt/art_provider.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <fmt/format.h>

#include "engine/base/files.h"
#include "engine/qt/conversions.h"
#include "engine/ui/sprite.h"

namespace pipfort {
namespace {

// 24 MiB, counted against the byte size of each image.
constexpr qsizetype kCacheBytes = 24 << 20;
constexpr int kLargestSide = 4096;
// Downloads are avatars, which are never shown larger.
constexpr int kLargestKeptDownloadSide = 512;
constexpr std::string_view kDownloadPrefix = "download/";

// Weak entries: the sprites keep the pixels alive, and the table only finds them.
std::map<std::string, std::weak_ptr<const QImage>>& Downloads() {
    static std::map<std::string, std::weak_ptr<const QImage>> downloads;
    return downloads;
}

// Rounded up, so that an item whose size drifts is not drawn anew for every pixel.
int Side(qreal pixels) {
    // The largest side is a multiple of the step, so rounding cannot exceed it: 101 becomes 104,
    // and 5000 becomes 4096.
    constexpr int kStep = 4;
    return static_cast<int>(std::ceil(std::min<qreal>(pixels, kLargestSide) / kStep)) * kStep;
}

QImage DrawArt(const QString& sprite, QSize bounds) {
    QSvgRenderer svg(ToQString(AssetPath("art/" + sprite.toStdString() + ".svg")));
    if (!svg.isValid()) return {};
    const QSize size = svg.viewBoxF().size().scaled(bounds, Qt::KeepAspectRatio).toSize();
    // A view box of 100 by 50 in bounds of 40 by 40 gives 40 by 20. A side never falls to 0, as an
    // empty image cannot be painted on.
    QImage image(size.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

QImage DrawDownload(const QString& sprite, QSize bounds) {
    const auto found = Downloads().find(sprite.toStdString());
    const auto pixels = found == Downloads().end() ? nullptr : found->second.lock();
    if (!pixels) return {};
    return pixels->scaled(bounds, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Expects 32-bit pixels. Each channel is multiplied by its tint, so 200 under a tint of 128
// becomes 100. Channels only shrink and alpha stays, which keeps premultiplied pixels valid. The
// tint counts before the grey level is taken.
void Recolour(QImage& image, QRgb tint, bool grey) {
    for (int y = 0; y < image.height(); ++y) {
        // scanLine detaches the image from shared pixels, so the copy in the cache keeps its
        // colours.
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
            const QRgb tinted = qRgba(qRed(pixel) * qRed(tint) / 255, qGreen(pixel) * qGreen(tint) / 255,
                                      qBlue(pixel) * qBlue(tint) / 255, qAlpha(pixel));
            const int level = qGray(tinted);
            pixel = grey ? qRgba(level, level, level, qAlpha(pixel)) : tinted;
        }
    }
}

QImage Decode(std::span<const std::uint8_t> bytes) {
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    // The format is detected from the content, as the buffer has no file name.
    if (format != "png" && format != "jpeg" && format != "gif") return {};
    // Checked before decoding: a small file can unpack to any size.
    const QSize size = reader.size();
    if (size.isEmpty() || size.width() > kLargestSide || size.height() > kLargestSide) return {};
    const QSize kept(kLargestKeptDownloadSide, kLargestKeptDownloadSide);
    // Scales down only if a side exceeds the limit. A picture of 2048 by 1 would become 512 by 0,
    // hence the minimum of 1.
    if (size.boundedTo(kept) != size)
        reader.setScaledSize(size.scaled(kept, Qt::KeepAspectRatio).expandedTo({1, 1}));
    return reader.read();
}

}  // namespace

Sprite Sprite::FromEncodedImage(std::span<const std::uint8_t> bytes) {
    static int count = 0;
    const auto pixels = std::make_shared<const QImage>(Decode(bytes));
    if (pixels->isNull()) return {};
    // Each download gets a new number, so a cached drawing never stands for a different picture.
    Sprite sprite(fmt::format("{}{}", kDownloadPrefix, ++count));
    sprite._pixels = pixels;
    std::erase_if(Downloads(), [](const auto& entry) { return entry.second.expired(); });
    Downloads()[sprite.Name()] = pixels;
    return sprite;
}

ArtProvider::ArtProvider() : QQuickImageProvider(QQuickImageProvider::Image), _drawn(kCacheBytes) {}

QString ArtProvider::Source(const QString& sprite, QSizeF pixels, QColor tint, bool grey) {
    // Written as a negation so that NaN sizes are refused too.
    if (sprite.isEmpty() || !(pixels.width() > 0 && pixels.height() > 0)) return {};
    return ToQString(fmt::format("image://{}/{},{},{},{:x},{:d}", kName, sprite.toStdString(),
                                 Side(pixels.width()), Side(pixels.height()), tint.rgb(), grey));
}

QImage ArtProvider::requestImage(const QString& id, QSize* size, const QSize& /*requestedSize*/) {
    enum Field { kSprite, kWidth, kHeight, kTint, kGrey, kCount };
    const QStringList fields = id.split(',');
    // Exactly five fields: a comma inside the sprite's name would shift the rest, so such an id
    // gives no image.
    if (fields.size() != kCount) return {};
    const QSize bounds(fields[kWidth].toInt(), fields[kHeight].toInt());
    QImage image =
        fields[kSprite].contains('+') ? Stacked(fields[kSprite], bounds) : Plain(fields[kSprite], bounds);
    const QRgb tint = fields[kTint].toUInt(nullptr, 16);
    const bool grey = fields[kGrey] == "1";
    // Source writes the tint with full alpha, so white equals this value and needs no pass over
    // the pixels.
    if (grey || tint != qRgb(255, 255, 255)) Recolour(image, tint, grey);
    *size = image.size();
    return image;
}

// Layers are joined by '+', the first at the bottom, each as sprite:share:tint with the last two
// optional.
QImage ArtProvider::Stacked(const QString& sprites, QSize bounds) {
    enum Field { kSprite, kShare, kTint };
    QImage image(bounds.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (const QString& layer : sprites.split('+')) {
        const QStringList fields = layer.split(':');
        // An empty share counts as 1, so a layer can give a tint alone. In bounds of 64 by 64, a
        // share of 0.5 draws within 32 by 32, centred.
        const qreal share =
            fields.size() > kShare && !fields[kShare].isEmpty() ? fields[kShare].toDouble() : 1;
        QImage drawn = Plain(fields[kSprite], (QSizeF(bounds) * share).toSize());
        if (fields.size() > kTint) Recolour(drawn, fields[kTint].toUInt(nullptr, 16), false);
        painter.drawImage((image.width() - drawn.width()) / 2, (image.height() - drawn.height()) / 2, drawn);
    }
    return image;
}

QImage ArtProvider::Plain(const QString& sprite, QSize bounds) {
    const QString key = QString("%1,%2,%3").arg(sprite).arg(bounds.width()).arg(bounds.height());
    if (const QImage* image = _drawn.object(key)) return *image;
    QImage image = sprite.startsWith(ToQString(kDownloadPrefix)) ? DrawDownload(sprite, bounds)
                                                                 : DrawArt(sprite, bounds);
    // The cache owns its copy and may delete it at once if it exceeds the whole budget, so the
    // local image is returned instead.
    _drawn.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

}  // namespace pipfort
