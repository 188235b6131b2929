// The view of one scene object: a Qt Quick item.
#pragma once

#include <QPointer>
#include <QQmlProperty>
#include <QQuickItem>

#include "engine/qt/quick_internals.h"
#include "engine/scene/object.h"

namespace pipfort {

class Canvas;
class Flier;
class Lift;
class MatrixTransform;

class ItemView final : public QObject, public View {
    Q_OBJECT

public:
    // `parent` is the view of the parent object. Null stands for a template's root, whose item this view
    // owns.
    ItemView(Canvas& canvas, QQuickItem& item, ItemView* parent);
    ~ItemView() override;

    // Null for an item that is no object's view.
    static ItemView* Of(const QQuickItem& item);
    static ItemView* Of(const Object& object) { return static_cast<ItemView*>(object.GetView()); }

    void SetObject(Object& object) { _object = object; }
    // Null once it is destroyed.
    Object* GetObject() const { return _object.Get(); }
    // Throws when QML has deleted the item, as a Repeater does whose model changes.
    QQuickItem& Item() const;

    void SetVisible(bool visible) override;
    void AttachTo(View* parent, Layer layer) override;
    void StackBefore(View& sibling) override;
    void StackAfter(View& sibling) override;
    void SetSortOverride(std::optional<int> order) override;

    Vec2 LocalPosition() const override;
    void SetLocalPosition(Vec2 position) override;
    Vec2 Size() const override;
    void SetSize(Vec2 size) override;
    Rect Bounds() const override;
    Vec2 Scale() const override { return _scale; }
    void SetScale(Vec2 scale) override;
    void SetRotation(float degrees) override;
    void SetRotationAndScale(float degrees, Vec2 scale) override;
    float Alpha() const override;
    bool IsDrawn() const override;
    void SetAlpha(float alpha) override;
    void SetGrey(bool grey) override;

    bool Has(std::string_view property) const override;
    ViewValue Get(std::string_view property) const override;
    void Set(std::string_view property, const ViewValue& value) override;
    void Call(std::string_view function, const std::vector<ViewValue>& arguments) override;

private Q_SLOTS:
    void OnCue(const QString& name);

private:
    static void SpreadGrey(QQuickItem& item, bool grey);

    // The item that has this view's place among its siblings.
    QQuickItem& Slot() const;
    QQuickItem* SlotBeside(View& sibling) const;
    // Whether its moves, turns and scales only change how it is drawn.
    bool Flies() const;
    void FollowSizes();
    void Resize();
    void Place();
    void Stretch();
    void RefreshLift();
    struct KnownProperty {
        std::string name;
        QQmlProperty property;
        // Set once a write has gone through QML, which also ends any binding of the property.
        WriteTarget direct;
    };

    KnownProperty& Known(std::string_view name) const;
    const QQmlProperty& Property(std::string_view name) const { return Known(name).property; }
    const QQmlProperty& RequireProperty(std::string_view name) const;
    [[noreturn]] void Fail(std::string_view problem) const;

    QPointer<QQuickItem> _item;
    // What positions are relative to: the parent's item, or the layer.
    QPointer<QQuickItem> _reference;
    // Set when the item is one. It lives as long as the item, so it is read only while `_item` is.
    Flier* const _flier;
    std::optional<Vec2> _position;
    bool _followsSizes = false;
    bool _fillsCanvas = false;
    bool _ownsItem;
    bool _grey = false;
    bool _shownGrey = false;
    // Why a pooled flier is parked.
    bool _isHidden = false;
    bool _isClear = false;
    // Of a pooled flier, as the game set it.
    float _alpha = 1;
    std::unique_ptr<Lift> _lift;

    Canvas& _canvas;
    // Kept apart from `_item`, as the key of this view after the item has gone.
    const QQuickItem* _key;
    QPointer<ItemView> _parent;
    Ref<Object> _object;
    mutable std::vector<KnownProperty> _properties;
    std::optional<int> _sortOrder;
    MatrixTransform* _stretch = nullptr;
    Vec2 _scale;
};

}  // namespace pipfort
