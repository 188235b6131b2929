#include "engine/qt/glyph_text.h"

#include <array>
#include <cmath>
#include <unordered_map>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QSGTextureMaterial>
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
// The flat middle of the plate's picture, in pixels, that a wider plate stretches.
constexpr int kPlateMiddle = 2;

}  // namespace

// The printable ASCII letters of one font in one colour, and a plate if the look has one, drawn at the
// screen's own pixel size.
class GlyphSheet {
public:
    struct Glyph {
        // In the sheet's pixels.
        QRectF source;
        // Where the letter is drawn, from the pen on the baseline.
        QRectF place;
        qreal advance = 0;
    };

    // A plate of the colour, with its radius and height in pixels; none when it is transparent.
    struct Plate {
        QRgb color = 0;
        int radius = 0;
        int height = 0;
        bool operator==(const Plate&) const = default;
    };

    static GlyphSheet& For(QFont font, qreal ratio, const QColor& color, const QColor& outline, Plate plate);

    GlyphSheet(const QFont& font, const QColor& color, const QColor& outline, Plate plate);
    ~GlyphSheet();
    GlyphSheet(const GlyphSheet&) = delete;
    GlyphSheet& operator=(const GlyphSheet&) = delete;

    // Null for a letter that the sheet does not hold.
    const Glyph* Find(QChar letter) const {
        const char16_t code = letter.unicode();
        return code >= kFirstLetter && code <= kLastLetter ? &_glyphs[code - kFirstLetter] : nullptr;
    }
    // The plate at its full height and least width, with a clear pixel around it; empty when the look has
    // none.
    QRectF PlateSource() const { return _plateSource; }
    int PlateRadius() const { return _plateRadius; }
    qreal Ascent() const { return _ascent; }
    qreal Height() const { return _height; }
    QSizeF Size() const { return _image.size(); }
    QSGTexture& Texture(QQuickWindow& window);
    void ReportMissing(QChar letter);

private:
    QImage _image;
    std::array<Glyph, kLastLetter - kFirstLetter + 1> _glyphs;
    QRectF _plateSource;
    int _plateRadius = 0;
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
    GlyphSheet::Plate plate;
    bool operator==(const SheetKey&) const = default;
};

// Kept for good: a picture may still show a sheet's texture after its label has moved to another sheet,
// until the next picture. A game has a handful of looks, and the pixel ratio goes in steps.
std::vector<std::pair<SheetKey, std::unique_ptr<GlyphSheet>>>& Sheets() {
    static std::vector<std::pair<SheetKey, std::unique_ptr<GlyphSheet>>> sheets;
    return sheets;
}

}  // namespace

GlyphSheet& GlyphSheet::For(QFont font, qreal ratio, const QColor& color, const QColor& outline,
                            Plate plate) {
    const qreal size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 4 / 3;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size * ratio))));
    if (!qAlpha(plate.color)) plate = {};
    const SheetKey key{font, color.rgba(), outline.alpha() ? outline.rgba() : 0, plate};
    auto& sheets = Sheets();
    for (const auto& [known, sheet] : sheets) {
        if (known == key) return *sheet;
    }
    return *sheets.emplace_back(key, std::make_unique<GlyphSheet>(font, color, outline, plate)).second;
}

GlyphSheet::GlyphSheet(const QFont& font, const QColor& color, const QColor& outline, Plate plate) {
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
    if (qAlpha(plate.color)) {
        const int height = std::max(1, plate.height);
        _plateRadius = std::clamp(plate.radius, 1, (height + 1) / 2);
        const QSizeF cell(2 * _plateRadius + kPlateMiddle + 2 * kPadding, height + 2 * kPadding);
        if (cursor.x() + cell.width() > kSheetWidth) cursor = {0, cursor.y() + rowHeight};
        if (cursor.x() == 0) rowHeight = 0;
        _plateSource = QRectF(cursor, cell);
        rowHeight = std::max(rowHeight, cell.height());
    }

    _image =
        QImage(kSheetWidth, static_cast<int>(cursor.y() + rowHeight), QImage::Format_ARGB32_Premultiplied);
    _image.fill(Qt::transparent);
    QPainter painter(&_image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!_plateSource.isEmpty()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(plate.color));
        painter.drawRoundedRect(_plateSource.adjusted(kPadding, kPadding, -kPadding, -kPadding), _plateRadius,
                                _plateRadius);
        painter.setBrush(Qt::NoBrush);
    }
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

void GlyphText::setPlateColor(const QColor& color) {
    if (!Replace(_plateColor, color)) return;
    Restyle();
    Q_EMIT plateChanged();
}

void GlyphText::setPlateRadius(qreal radius) {
    if (!Replace(_plateRadius, std::max<qreal>(radius, 0))) return;
    Restyle();
    Q_EMIT plateChanged();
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
    if (newGeometry.height() != oldGeometry.height() && _plateColor.alpha()) return Restyle();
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
    const QRgb plate = _plateColor.rgba();
    const auto known = std::ranges::find_if(_looks, [&](const Look& look) {
        return look.color == color && look.outline == outline && look.plate == plate &&
               look.plateRadius == _plateRadius && look.plateHeight == PlateHeight() &&
               look.ratio == _pixelRatio && look.font == _font;
    });
    if (known != _looks.end()) {
        _sheet = known->sheet;
    } else {
        const int radius = static_cast<int>(std::lround(_plateRadius * _pixelRatio));
        _sheet = &GlyphSheet::For(_font, _pixelRatio, _color, _styleColor, {plate, radius, PlateHeight()});
        if (_looks.size() == kKeptLooks) _looks.erase(_looks.begin());
        _looks.push_back({_font, _pixelRatio, color, outline, plate, _plateRadius, PlateHeight(), _sheet});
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

int GlyphText::PlateHeight() const {
    return _plateColor.alpha() ? static_cast<int>(std::lround(height() * _pixelRatio)) : 0;
}

std::vector<GlyphText::Piece> GlyphText::Shape::PlatePieces() const {
    std::vector<Piece> pieces;
    if (!hasPlate) return pieces;
    for (int part = 0; part < 3; ++part) {
        pieces.push_back(
            {QRectF(QPointF(plateX[part], 0), QPointF(plateX[part + 1], plateHeight)),
             QRectF(QPointF(sourceX[part], sourceTop), QPointF(sourceX[part + 1], sourceBottom))});
    }
    return pieces;
}

GlyphText::Shape GlyphText::Layout() const {
    Shape shape;
    const qreal ratio = _pixelRatio;
    if (const QRectF plate = _sheet->PlateSource(); !plate.isEmpty()) {
        const qreal radius = _sheet->PlateRadius();
        const qreal end = std::min(radius / ratio, width() / 2);
        const QPointF from = plate.topLeft() + QPointF(kPadding, kPadding);
        shape.hasPlate = true;
        shape.plateX = {0, end, width() - end, width()};
        shape.plateHeight = height();
        shape.sourceX = {from.x(), from.x() + radius, from.x() + radius + kPlateMiddle,
                         from.x() + 2 * radius + kPlateMiddle};
        shape.sourceTop = from.y();
        shape.sourceBottom = plate.bottom() - kPadding;
    }

    qreal textWidth = 0;
    for (const QChar letter : _text) {
        if (const GlyphSheet::Glyph* glyph = _sheet->Find(letter)) textWidth += glyph->advance;
    }
    QPointF pen(0, _sheet->Ascent() / ratio);
    if (_horizontal & Qt::AlignHCenter) pen.rx() = (width() - textWidth / ratio) / 2;
    if (_horizontal & Qt::AlignRight) pen.rx() = width() - textWidth / ratio;
    if (_vertical & Qt::AlignVCenter) pen.ry() += (height() - _sheet->Height() / ratio) / 2;
    if (_vertical & Qt::AlignBottom) pen.ry() += height() - _sheet->Height() / ratio;
    for (const QChar letter : _text) {
        const GlyphSheet::Glyph* glyph = _sheet->Find(letter);
        if (!glyph) {
            _sheet->ReportMissing(letter);
            continue;
        }
        if (letter != u' ') {
            shape.letters.push_back(
                {QRectF(pen + glyph->place.topLeft() / ratio, glyph->place.size() / ratio), glyph->source});
        }
        pen.rx() += glyph->advance / ratio;
    }
    return shape;
}

namespace {

// A picture for each part, for a renderer that draws nothing but pictures and rectangles of its own.
// Neighbours from one texture still draw together.
QSGNode* DrawnAsPictures(QSGNode* node, const GlyphText::Shape& shape, QSGTexture& texture,
                         QQuickWindow& window) {
    std::vector<GlyphText::Piece> pieces = shape.PlatePieces();
    pieces.insert(pieces.end(), shape.letters.begin(), shape.letters.end());
    // A picture that comes or goes makes a renderer sort all that the window draws anew, so a label keeps
    // as many as its longest text has needed, and those that it does not need draw nothing. When it needs
    // more, a container is made anew: renderers are not all told of pictures that join a container that
    // they draw already.
    if (!node || node->childCount() < static_cast<int>(pieces.size())) {
        delete node;
        node = new QSGNode;
        for (std::size_t i = 0; i < pieces.size(); ++i) node->appendChildNode(window.createImageNode());
    }
    auto* picture = static_cast<QSGImageNode*>(node->firstChild());
    for (const GlyphText::Piece& piece : pieces) {
        picture->setFiltering(QSGTexture::Linear);
        picture->setTexture(&texture);
        picture->setSourceRect(piece.source);
        picture->setRect(piece.place);
        picture = static_cast<QSGImageNode*>(picture->nextSibling());
    }
    for (; picture; picture = static_cast<QSGImageNode*>(picture->nextSibling())) {
        picture->setTexture(&texture);
        picture->setRect(QRectF());
    }
    return node;
}

// All of a label as one picture, a strip of triangles, with the materials of Qt's own pictures: the
// renderer merges it with every picture of the same texture, and a label that moves is one picture to
// place rather than one for each letter and part of its plate.
class LabelNode final : public QSGGeometryNode {
public:
    LabelNode() : _geometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 0) {
        _geometry.setDrawingMode(QSGGeometry::DrawTriangleStrip);
        setGeometry(&_geometry);
        setMaterial(&_blended);
        setOpaqueMaterial(&_opaque);
    }

    void Show(const GlyphText::Shape& shape, QSGTexture& texture, QSizeF sheetSize) {
        if (_opaque.texture() != &texture) {
            for (QSGOpaqueTextureMaterial* material :
                 {&_opaque, static_cast<QSGOpaqueTextureMaterial*>(&_blended)}) {
                material->setTexture(&texture);
                material->setFiltering(QSGTexture::Linear);
            }
            markDirty(DirtyMaterial);
        }
        // As with pictures, it keeps the letters of its longest text, and draws those that it does not need
        // to a point. It keeps one at least: the renderer batches no picture of no points, nor one that gains
        // points later, until something else makes it batch anew.
        const int letters =
            std::max({static_cast<int>(shape.letters.size()), _letters, shape.hasPlate ? 0 : 1});
        if (letters != _letters || shape.hasPlate != _hasPlate) Allocate(shape.hasPlate, letters);

        const QRectF within = texture.normalizedTextureSubRect();
        const auto toTextureX = [&](qreal x) { return within.x() + x / sheetSize.width() * within.width(); };
        const auto toTextureY = [&](qreal y) {
            return within.y() + y / sheetSize.height() * within.height();
        };
        QSGGeometry::TexturedPoint2D* vertex = _geometry.vertexDataAsTexturedPoint2D();
        if (shape.hasPlate) {
            for (int line = 0; line < 4; ++line) {
                const qreal x = shape.plateX[line];
                const qreal u = toTextureX(shape.sourceX[line]);
                (vertex++)->set(x, 0, u, toTextureY(shape.sourceTop));
                (vertex++)->set(x, shape.plateHeight, u, toTextureY(shape.sourceBottom));
            }
        }
        for (const GlyphText::Piece& letter : shape.letters) {
            const QRectF& place = letter.place;
            const qreal left = toTextureX(letter.source.left());
            const qreal right = toTextureX(letter.source.right());
            const qreal top = toTextureY(letter.source.top());
            const qreal bottom = toTextureY(letter.source.bottom());
            (vertex++)->set(place.left(), place.top(), left, top);
            (vertex++)->set(place.left(), place.bottom(), left, bottom);
            (vertex++)->set(place.right(), place.top(), right, top);
            (vertex++)->set(place.right(), place.bottom(), right, bottom);
        }
        for (auto* end = _geometry.vertexDataAsTexturedPoint2D() + _geometry.vertexCount(); vertex != end;)
            (vertex++)->set(0, 0, 0, 0);
        markDirty(DirtyGeometry);
    }

private:
    static constexpr int kPlatePoints = 8;

    // The plate's top and bottom at each of its four lines first, and then four corners for each letter;
    // the strip runs along the plate and through each letter, joined by triangles of no area.
    void Allocate(bool hasPlate, int letters) {
        _hasPlate = hasPlate;
        _letters = letters;
        std::vector<std::vector<quint16>> runs;
        if (hasPlate) {
            auto& run = runs.emplace_back();
            for (quint16 point = 0; point < kPlatePoints; ++point) run.push_back(point);
        }
        const int first = hasPlate ? kPlatePoints : 0;
        for (int letter = 0; letter < letters; ++letter) {
            const auto corner = static_cast<quint16>(first + letter * 4);
            runs.push_back({corner, static_cast<quint16>(corner + 1), static_cast<quint16>(corner + 2),
                            static_cast<quint16>(corner + 3)});
        }
        std::vector<quint16> indices;
        for (const auto& run : runs) {
            if (!indices.empty()) {
                indices.push_back(indices.back());
                indices.push_back(run.front());
            }
            indices.insert(indices.end(), run.begin(), run.end());
        }
        _geometry.allocate(first + letters * 4, static_cast<int>(indices.size()));
        std::ranges::copy(indices, _geometry.indexDataAsUShort());
    }

    QSGGeometry _geometry;
    QSGOpaqueTextureMaterial _opaque;
    QSGTextureMaterial _blended;
    bool _hasPlate = false;
    int _letters = 0;
};

}  // namespace

QSGNode* GlyphText::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    if (!_sheet || (_text.isEmpty() && _sheet->PlateSource().isEmpty() && !node)) {
        delete node;
        return nullptr;
    }
    QSGTexture& texture = _sheet->Texture(*window());
    if (node && !std::exchange(_isShapeDirty, false) && _drawnTexture == &texture) return node;
    _isShapeDirty = false;
    _drawnTexture = &texture;
    const Shape shape = Layout();
    if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        return DrawnAsPictures(node, shape, texture, *window());
    auto* drawn = static_cast<LabelNode*>(node);
    if (!drawn) drawn = new LabelNode;
    drawn->Show(shape, texture, _sheet->Size());
    return drawn;
}

}  // namespace pipfort
