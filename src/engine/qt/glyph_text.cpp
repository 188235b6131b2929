#include "engine/qt/glyph_text.h"

#include <array>
#include <cmath>
#include <unordered_map>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QtQml/qqml.h>

#include "engine/base/log.h"

namespace pipfort {
namespace {

constexpr char16_t kFirstLetter = u' ';
constexpr char16_t kLastLetter = u'~';
// Under the largest picture that Qt puts in its atlas, 512 pixels, so that letters draw together with
// sprites.
constexpr int kSheetWidth = 508;
// Clear pixels around each letter, so that smoothing never picks up a neighbour.
constexpr qreal kPadding = 1;
// The outline's width, as a share of the letters' size.
constexpr qreal kOutlineShare = 1.0 / 14;

}  // namespace

// The printable ASCII letters of one font in one colour, drawn at the screen's own pixel size.
class GlyphSheet {
public:
    struct Glyph {
        // In the sheet's pixels.
        QRectF source;
        // Where the letter is drawn, from the pen on the baseline.
        QRectF place;
        qreal advance = 0;
    };

    static GlyphSheet& For(QFont font, qreal ratio, const QColor& color, const QColor& outline);

    GlyphSheet(const QFont& font, const QColor& color, const QColor& outline);
    ~GlyphSheet();
    GlyphSheet(const GlyphSheet&) = delete;
    GlyphSheet& operator=(const GlyphSheet&) = delete;

    // Null for a letter that the sheet does not hold.
    const Glyph* Find(QChar letter) const {
        const char16_t code = letter.unicode();
        return code >= kFirstLetter && code <= kLastLetter ? &_glyphs[code - kFirstLetter] : nullptr;
    }
    qreal Ascent() const { return _ascent; }
    qreal Height() const { return _height; }
    QSizeF Size() const { return _image.size(); }
    QSGTexture& Texture(QQuickWindow& window);
    void ReportMissing(QChar letter);

private:
    QImage _image;
    std::array<Glyph, kLastLetter - kFirstLetter + 1> _glyphs;
    qreal _ascent = 0;
    qreal _height = 0;
    struct Upload {
        std::unique_ptr<QSGTexture> texture;
        QMetaObject::Connection invalidated;
    };
    std::unordered_map<QQuickWindow*, Upload> _textures;
    bool _hasReportedMissing = false;
};

namespace {

struct SheetKey {
    QFont font;
    QRgb color;
    QRgb outline;
    bool operator==(const SheetKey&) const = default;
};

// Kept for good: a picture may still show a sheet's texture after its label has moved to another sheet,
// until the next picture. A game has a handful of looks, and the pixel ratio goes in steps.
std::vector<std::pair<SheetKey, std::unique_ptr<GlyphSheet>>>& Sheets() {
    static std::vector<std::pair<SheetKey, std::unique_ptr<GlyphSheet>>> sheets;
    return sheets;
}

}  // namespace

GlyphSheet& GlyphSheet::For(QFont font, qreal ratio, const QColor& color, const QColor& outline) {
    const qreal size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 4 / 3;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size * ratio))));
    const SheetKey key{font, color.rgba(), outline.alpha() ? outline.rgba() : 0};
    auto& sheets = Sheets();
    for (const auto& [known, sheet] : sheets) {
        if (known == key) return *sheet;
    }
    return *sheets.emplace_back(key, std::make_unique<GlyphSheet>(font, color, outline)).second;
}

GlyphSheet::GlyphSheet(const QFont& font, const QColor& color, const QColor& outline) {
    const QFontMetricsF metrics(font);
    _ascent = metrics.ascent();
    _height = metrics.height();
    const qreal outlineWidth = outline.alpha() ? std::max<qreal>(1, font.pixelSize() * kOutlineShare) : 0;
    const qreal margin = outlineWidth + kPadding;

    // Rows of letters, left to right.
    QPointF cursor(0, 0);
    qreal rowHeight = 0;
    for (char16_t code = kFirstLetter; code <= kLastLetter; ++code) {
        Glyph& glyph = _glyphs[code - kFirstLetter];
        const QRectF ink = metrics.boundingRect(QChar(code)).adjusted(-margin, -margin, margin, margin);
        const QSizeF cell(std::ceil(ink.width()), std::ceil(ink.height()));
        if (cursor.x() + cell.width() > kSheetWidth) cursor = {0, cursor.y() + rowHeight};
        if (cursor.x() == 0) rowHeight = 0;
        glyph.source = QRectF(cursor, cell);
        glyph.place = QRectF(ink.topLeft(), cell);
        glyph.advance = metrics.horizontalAdvance(QChar(code));
        cursor.rx() += cell.width();
        rowHeight = std::max(rowHeight, cell.height());
    }

    _image =
        QImage(kSheetWidth, static_cast<int>(cursor.y() + rowHeight), QImage::Format_ARGB32_Premultiplied);
    _image.fill(Qt::transparent);
    QPainter painter(&_image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    painter.setPen(color);
    for (char16_t code = kFirstLetter; code <= kLastLetter; ++code) {
        const Glyph& glyph = _glyphs[code - kFirstLetter];
        const QPointF pen = glyph.source.topLeft() - glyph.place.topLeft();
        if (outlineWidth > 0) {
            QPainterPath path;
            path.addText(pen, font, QString(QChar(code)));
            painter.strokePath(path,
                               QPen(outline, 2 * outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        }
        painter.drawText(pen, QString(QChar(code)));
    }
}

GlyphSheet::~GlyphSheet() {
    for (auto& [window, upload] : _textures) QObject::disconnect(upload.invalidated);
}

QSGTexture& GlyphSheet::Texture(QQuickWindow& window) {
    Upload& upload = _textures[&window];
    if (!upload.texture) {
        upload.texture.reset(window.createTextureFromImage(_image, QQuickWindow::TextureCanUseAtlas));
        // Its scene graph takes its textures with it.
        upload.invalidated = QObject::connect(&window, &QQuickWindow::sceneGraphInvalidated, [this, &window] {
            if (const auto found = _textures.find(&window); found != _textures.end()) {
                QObject::disconnect(found->second.invalidated);
                _textures.erase(found);
            }
        });
    }
    return *upload.texture;
}

void GlyphSheet::ReportMissing(QChar letter) {
    if (std::exchange(_hasReportedMissing, true)) return;
    Log::Warning("A label has no letter U+{:04X}; it is left out", static_cast<int>(letter.unicode()));
}

void GlyphText::Register() {
    qmlRegisterType<GlyphText>("Pipfort.Engine", 1, 0, "GlyphText");
}

GlyphText::GlyphText(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

namespace {

// Whether the value is new.
template <class T>
bool Replace(T& field, const T& value) {
    return std::exchange(field, value) != value;
}

}  // namespace

void GlyphText::setText(const QString& text) {
    if (!Replace(_text, text)) return;
    Measure();
    Q_EMIT textChanged();
}

void GlyphText::setFont(const QFont& font) {
    if (!Replace(_font, font)) return;
    Restyle();
    Q_EMIT fontChanged();
}

void GlyphText::setColor(const QColor& color) {
    if (!Replace(_color, color)) return;
    Restyle();
    Q_EMIT colorChanged();
}

void GlyphText::setStyleColor(const QColor& color) {
    if (!Replace(_styleColor, color)) return;
    Restyle();
    Q_EMIT styleColorChanged();
}

void GlyphText::setPixelRatio(qreal ratio) {
    if (ratio <= 0 || !Replace(_pixelRatio, ratio)) return;
    Restyle();
    Q_EMIT pixelRatioChanged();
}

void GlyphText::setHorizontalAlignment(int alignment) {
    if (!Replace(_horizontal, alignment)) return;
    Reshape();
    Q_EMIT alignmentChanged();
}

void GlyphText::setVerticalAlignment(int alignment) {
    if (!Replace(_vertical, alignment)) return;
    Reshape();
    Q_EMIT alignmentChanged();
}

void GlyphText::componentComplete() {
    QQuickItem::componentComplete();
    Restyle();
}

void GlyphText::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) Reshape();
}

void GlyphText::Reshape() {
    _isShapeDirty = true;
    update();
}

// A template sets its font a part at a time: the sheet waits for the whole.
void GlyphText::Restyle() {
    if (!isComponentComplete()) return;
    const QRgb color = _color.rgba();
    const QRgb outline = _styleColor.rgba();
    const auto known = std::ranges::find_if(_looks, [&](const Look& look) {
        return look.color == color && look.outline == outline && look.ratio == _pixelRatio &&
               look.font == _font;
    });
    if (known != _looks.end()) {
        _sheet = known->sheet;
    } else {
        _sheet = &GlyphSheet::For(_font, _pixelRatio, _color, _styleColor);
        if (_looks.size() == kKeptLooks) _looks.erase(_looks.begin());
        _looks.push_back({_font, _pixelRatio, color, outline, _sheet});
    }
    Measure();
}

void GlyphText::Measure() {
    Reshape();
    if (!_sheet) return;
    qreal width = 0;
    for (const QChar letter : _text) {
        if (const GlyphSheet::Glyph* glyph = _sheet->Find(letter)) width += glyph->advance;
    }
    setImplicitSize(width / _pixelRatio, _sheet->Height() / _pixelRatio);
}

// A picture for each letter: the renderer draws neighbours from one texture together, and every backend
// can draw pictures.
QSGNode* GlyphText::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    if (!_sheet || (_text.isEmpty() && !node)) {
        delete node;
        return nullptr;
    }
    if (!node) node = new QSGNode;
    QSGTexture& texture = _sheet->Texture(*window());
    if (!std::exchange(_isShapeDirty, false) && node->firstChild() &&
        static_cast<QSGImageNode*>(node->firstChild())->texture() == &texture) {
        return node;
    }

    const qreal ratio = _pixelRatio;
    qreal textWidth = 0;
    int letters = 0;
    for (const QChar letter : _text) {
        if (const GlyphSheet::Glyph* glyph = _sheet->Find(letter)) {
            textWidth += glyph->advance;
            letters += letter != u' ';
        } else {
            _sheet->ReportMissing(letter);
        }
    }
    // A picture that comes or goes makes the renderer sort all that the window draws anew, so a label
    // keeps as many as its longest text has needed, and those that it does not need draw nothing. When it
    // needs more, a container is made anew: renderers are not all told of pictures that join a container
    // that they draw already.
    if (node->childCount() < letters) {
        delete node;
        node = new QSGNode;
        for (int i = 0; i < letters; ++i) node->appendChildNode(window()->createImageNode());
    }

    QPointF pen(0, _sheet->Ascent() / ratio);
    if (_horizontal & Qt::AlignHCenter) pen.rx() = (width() - textWidth / ratio) / 2;
    if (_horizontal & Qt::AlignRight) pen.rx() = width() - textWidth / ratio;
    if (_vertical & Qt::AlignVCenter) pen.ry() += (height() - _sheet->Height() / ratio) / 2;
    if (_vertical & Qt::AlignBottom) pen.ry() += height() - _sheet->Height() / ratio;
    auto* picture = static_cast<QSGImageNode*>(node->firstChild());
    for (const QChar letter : _text) {
        const GlyphSheet::Glyph* glyph = _sheet->Find(letter);
        if (!glyph) continue;
        if (letter != u' ') {
            picture->setFiltering(QSGTexture::Linear);
            picture->setTexture(&texture);
            picture->setSourceRect(glyph->source);
            picture->setRect(QRectF(pen + glyph->place.topLeft() / ratio, glyph->place.size() / ratio));
            picture = static_cast<QSGImageNode*>(picture->nextSibling());
        }
        pen.rx() += glyph->advance / ratio;
    }
    for (; picture; picture = static_cast<QSGImageNode*>(picture->nextSibling())) {
        picture->setTexture(&texture);
        picture->setRect(QRectF());
    }
    return node;
}

}  // namespace pipfort
