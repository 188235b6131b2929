// `Decal` of Pipfort.Engine: a sprite as one bare flying picture, such as a shot or a pool of lava.
#pragma once

#include <cstdint>

#include "engine/qt/flying_items.h"

namespace pipfort {

// One world unit across unless it says otherwise, and as tall as it is wide until its height is set. Its
// source follows its sprite, size, tint and resolution and the canvas's pixel ratio. That is worked out here
// rather than in bindings, as decals come and go by the dozen in a battle, and for that it is pooled too.
// Nothing outside may anchor to it.
// Made by QML only: one made in C++ follows no pixel ratio.
// Not final: QML derives its own type from it.
class Decal : public FlyingImage {
    Q_OBJECT
    // A path under assets/art without ".svg", such as "combat/lava".
    Q_PROPERTY(QString sprite READ sprite WRITE setSprite NOTIFY spriteChanged)
    Q_PROPERTY(QColor tint READ tint WRITE setTint NOTIFY tintChanged)
    // Above 1 for a picture that is shown scaled up.
    Q_PROPERTY(qreal resolution READ resolution WRITE setResolution NOTIFY resolutionChanged)
    // For round decals that come in heaps, such as pools of lava: one that the older ones of its sprite
    // beside it cover, all but a rim, is not drawn until they go, so that a heap shades each of its pixels a
    // few times rather than once for each decal in it.
    Q_PROPERTY(bool heaped READ isHeaped WRITE setHeaped NOTIFY heapedChanged)

public:
    explicit Decal(QQuickItem* parent = nullptr);
    ~Decal() override;

    QString sprite() const { return _sprite; }
    void setSprite(const QString& sprite);
    QColor tint() const { return _tint; }
    void setTint(const QColor& tint);
    qreal resolution() const { return _resolution; }
    void setResolution(qreal resolution);
    bool isHeaped() const { return _isHeaped; }
    void setHeaped(bool heaped);
    // Whether it is heaped and left undrawn under the others.
    bool IsCovered() const { return _isCovered; }

Q_SIGNALS:
    void spriteChanged();
    void tintChanged();
    void resolutionChanged();
    void heapedChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void OnParkedChange() override;
    void OnDrawingMoved() override;

private:
    void UpdateSource();
    // Sorts the heap that it lies in again before the next frame.
    void Stir();
    // Works out which of the heap under `parent` are covered, the oldest first.
    void Settle(const QQuickItem& parent) const;

    QString _sprite;
    QColor _tint = Qt::white;
    qreal _resolution = 1;
    qreal _pixelRatio = 1;
    bool _isHeaped = false;
    bool _isCovered = false;
    // Its age among decals: the older of two is made first.
    std::uint64_t _serial;
};

}  // namespace pipfort
