// A short line of plain text that changes all the time, such as a mob's health or a number that floats up
// from a hit, on a rounded plate of its own if it has one. Its letters and plate come from a sheet that is
// drawn once for each look, so a new text costs no text layout, and labels of one look draw together.
#pragma once

#include <array>
#include <vector>

#include <QColor>
#include <QFont>
#include <QQuickItem>

class QSGTexture;

namespace pipfort {

class GlyphSheet;

// Not final: QML derives its own type from it.
class GlyphText : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // The outline, none when transparent.
    Q_PROPERTY(QColor styleColor READ styleColor WRITE setStyleColor NOTIFY styleColorChanged)
    // A plate that fills the item under the letters, none when transparent, its ends rounded to the radius.
    Q_PROPERTY(QColor plateColor READ plateColor WRITE setPlateColor NOTIFY plateChanged)
    Q_PROPERTY(qreal plateRadius READ plateRadius WRITE setPlateRadius NOTIFY plateChanged)
    // Pixels of the screen to one unit of the item, so that the letters are drawn sharp.
    Q_PROPERTY(qreal pixelRatio READ pixelRatio WRITE setPixelRatio NOTIFY pixelRatioChanged)
    Q_PROPERTY(
        int horizontalAlignment READ horizontalAlignment WRITE setHorizontalAlignment NOTIFY alignmentChanged)
    Q_PROPERTY(
        int verticalAlignment READ verticalAlignment WRITE setVerticalAlignment NOTIFY alignmentChanged)

public:
    // Where a part of the label is drawn, in the item's units, and from where in the sheet.
    struct Piece {
        QRectF place;
        QRectF source;
    };
    // What the label draws: the plate, if it has one, in three parts between four lines down, its round
    // ends drawn as they are and its middle stretched; and its letters.
    struct Shape {
        bool hasPlate = false;
        std::array<qreal, 4> plateX{};
        qreal plateHeight = 0;
        std::array<qreal, 4> sourceX{};
        qreal sourceTop = 0;
        qreal sourceBottom = 0;
        std::vector<Piece> letters;

        std::vector<Piece> PlatePieces() const;
    };

    static void Register();

    explicit GlyphText(QQuickItem* parent = nullptr);

    QString text() const { return _text; }
    void setText(const QString& text);
    QFont font() const { return _font; }
    void setFont(const QFont& font);
    QColor color() const { return _color; }
    void setColor(const QColor& color);
    QColor styleColor() const { return _styleColor; }
    void setStyleColor(const QColor& color);
    QColor plateColor() const { return _plateColor; }
    void setPlateColor(const QColor& color);
    qreal plateRadius() const { return _plateRadius; }
    void setPlateRadius(qreal radius);
    qreal pixelRatio() const { return _pixelRatio; }
    void setPixelRatio(qreal ratio);
    int horizontalAlignment() const { return _horizontal; }
    void setHorizontalAlignment(int alignment);
    int verticalAlignment() const { return _vertical; }
    void setVerticalAlignment(int alignment);

Q_SIGNALS:
    void textChanged();
    void fontChanged();
    void colorChanged();
    void styleColorChanged();
    void plateChanged();
    void pixelRatioChanged();
    void alignmentChanged();

protected:
    void componentComplete() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    // After a change of look: the sheet, and with it every letter's size.
    void Restyle();
    void Measure();
    // The letters are placed anew before the next picture.
    void Reshape();
    // In pixels; a plate's height is part of its look.
    int PlateHeight() const;
    Shape Layout() const;

    QString _text;
    QFont _font;
    QColor _color = Qt::black;
    QColor _styleColor = Qt::transparent;
    QColor _plateColor = Qt::transparent;
    qreal _plateRadius = 0;
    qreal _pixelRatio = 1;
    int _horizontal = Qt::AlignLeft;
    int _vertical = Qt::AlignTop;
    GlyphSheet* _sheet = nullptr;
    // The sheets of its last looks, as finding one among all is slow, and a label that floats up from a hit
    // changes its colour each time it is used.
    struct Look {
        QFont font;
        qreal ratio;
        QRgb color;
        QRgb outline;
        QRgb plate;
        qreal plateRadius;
        int plateHeight;
        GlyphSheet* sheet;
    };
    static constexpr std::size_t kKeptLooks = 4;
    std::vector<Look> _looks;
    bool _isShapeDirty = true;
    // What the last picture was drawn from, as a sheet's texture is made anew with the window's scene graph.
    const QSGTexture* _drawnTexture = nullptr;
};

}  // namespace pipfort
