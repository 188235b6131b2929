#include "engine/qt/item_view.h"

#include <fmt/format.h>

#include "engine/qt/canvas.h"
#include "engine/qt/conversions.h"
#include "engine/qt/fliers.h"
#include "engine/qt/lift.h"
#include "engine/qt/matrix_transform.h"
#include "engine/runtime/frame.h"

namespace pipfort {
namespace {

std::unordered_map<const QQuickItem*, ItemView*>& Views() {
    static std::unordered_map<const QQuickItem*, ItemView*> views;
    return views;
}

QPointF Middle(const QQuickItem& item) {
    return {item.width() / 2, item.height() / 2};
}

}  // namespace

ItemView::ItemView(Canvas& canvas, QQuickItem& item, ItemView* parent)
    : _item(&item),
      _reference(parent ? &parent->Item() : item.parentItem()),
      _flier(FlierOf(item)),
      _ownsItem(!parent),
      _canvas(canvas),
      _key(&item),
      _parent(parent),
      _scale(Vec2{1, 1} * static_cast<float>(item.scale())) {
    Views()[_key] = this;
    _alpha = item.opacity() >= kMostOpaqueFlier ? 1 : static_cast<float>(item.opacity());
    if (item.metaObject()->indexOfSignal("cue(QString)") >= 0) {
        connect(&item, SIGNAL(cue(QString)), this, SLOT(OnCue(QString)));
    }
}

ItemView::~ItemView() {
    if (const auto entry = Views().find(_key); entry != Views().end() && entry->second == this)
        Views().erase(entry);
    if (!_item) return;
    _item->disconnect(this);
    // The rest of its template may still refer to an item that it does not own, so that one only hides.
    if (_ownsItem) {
        delete _item;
    } else {
        _item->setVisible(false);
    }
}

ItemView* ItemView::Of(const QQuickItem& item) {
    const auto entry = Views().find(&item);
    return entry != Views().end() && entry->second->_item ? entry->second : nullptr;
}

QQuickItem& ItemView::Item() const {
    if (!_item) Fail("has lost its item");
    return *_item;
}

void ItemView::OnCue(const QString& name) {
    // Later, because game code may destroy the item, or change it in the middle of a binding.
    PostToMainThread([object = _object, name = name.toStdString()] {
        if (object) object->cue.Raise(name);
    });
}

void ItemView::Fail(std::string_view problem) const {
    throw std::logic_error(fmt::format("{} {}", _object ? _object->Path() : "A destroyed object", problem));
}

// --- Tree

void ItemView::SetVisible(bool visible) {
    if (!_item) return;
    if (_flier && _flier->IsPooled()) {
        _isHidden = !visible;
        _flier->Park(_isHidden || _isClear);
        if (!visible) return;
    }
    _item->setVisible(visible);
}

void ItemView::AttachTo(View* parent, Layer layer) {
    QQuickItem& item = Item();
    _lift.reset();
    if (_followsSizes && _reference) _reference->disconnect(this);
    _parent = static_cast<ItemView*>(parent);
    _reference = _parent ? &_parent->Item() : &_canvas.LayerItem(layer);
    item.setParentItem(_reference);
    if (QQuickItem* last = _reference->childItems().constLast(); last != &item) item.stackAfter(last);
    // Once it has left its place in a template, an item must not go down with that template.
    if (!std::exchange(_ownsItem, true)) item.setParent(nullptr);

    _fillsCanvas = !_parent && (_fillsCanvas || item.size().isNull());
    _followsSizes = false;
    if (_fillsCanvas || _position) FollowSizes();
    SetGrey(_grey);
    RefreshLift();
}

QQuickItem& ItemView::Slot() const {
    return _lift ? _lift->StandIn() : Item();
}

QQuickItem* ItemView::SlotBeside(View& sibling) const {
    QQuickItem* slot = &static_cast<ItemView&>(sibling).Slot();
    while (slot && slot->parentItem() != Slot().parentItem()) slot = slot->parentItem();
    return slot;
}

void ItemView::StackBefore(View& sibling) {
    if (const QQuickItem* slot = SlotBeside(sibling)) Slot().stackBefore(slot);
}

void ItemView::StackAfter(View& sibling) {
    if (const QQuickItem* slot = SlotBeside(sibling)) Slot().stackAfter(slot);
}

void ItemView::SetSortOverride(std::optional<int> order) {
    if (std::exchange(_sortOrder, order) == order) return;
    if (!_parent) Item().setZ(order.value_or(0));
    RefreshLift();
}

void ItemView::RefreshLift() {
    _lift.reset();
    if (!_sortOrder || !_parent) return;
    const ItemView* root = _parent;
    while (root->_parent) root = root->_parent;
    _lift = std::make_unique<Lift>(Item(), root->Item(), *_sortOrder);
}

// --- Place

Vec2 ItemView::LocalPosition() const {
    const QQuickItem* home = Slot().parentItem();
    const QQuickItem& item = Item();
    const QPointF middle = (_flier ? _flier->DrawnPosition() : item.position()) + Middle(item);
    return FromQPoint((home == _reference ? middle : home->mapToItem(_reference, middle)) -
                      Middle(*_reference));
}

void ItemView::SetLocalPosition(Vec2 position) {
    _position = position;
    if (_followsSizes) return Place();
    FollowSizes();
}

// Positions are those of centres, so the item moves when it or its parent is resized.
void ItemView::FollowSizes() {
    _followsSizes = true;
    for (const QQuickItem* item : {_item.data(), _reference.data()}) {
        connect(item, &QQuickItem::widthChanged, this, &ItemView::Resize, Qt::UniqueConnection);
        connect(item, &QQuickItem::heightChanged, this, &ItemView::Resize, Qt::UniqueConnection);
    }
    Resize();
}

// A stretch turns about the item's middle, so it changes with the item's size, but not with its place.
void ItemView::Resize() {
    if (!_item || !_reference) return;
    if (_fillsCanvas) _item->setSize(_reference->size());
    if (_stretch) Stretch();
    Place();
}

void ItemView::Place() {
    if (!_item || !_reference) return;
    const QQuickItem* home = Slot().parentItem();
    if (!_position || !home) return;
    const QPointF middle = Middle(*_reference) + ToQPoint(*_position);
    const QPointF place =
        (home == _reference ? middle : home->mapFromItem(_reference, middle)) - Middle(*_item);
    if (!_flier) return _item->setPosition(place);
    // A lifted item is drawn from its stand-in's place, which has to be its own.
    if (_lift || !_flier->IsFlying()) return _flier->MoveForReal(place);
    _flier->MoveTo(place);
}

Vec2 ItemView::Size() const {
    return {static_cast<float>(Item().width()), static_cast<float>(Item().height())};
}

void ItemView::SetSize(Vec2 size) {
    _fillsCanvas = false;
    Set("width", size.x);
    Set("height", size.y);
}

Rect ItemView::Bounds() const {
    if (_lift) _lift->Follow();
    const QRectF area = DrawnArea(Item());
    return _canvas.FromWindow(area);
}

bool ItemView::Flies() const {
    return _item && _flier && _flier->IsFlying();
}

void ItemView::SetScale(Vec2 scale) {
    _scale = scale;
    if (Flies()) return _flier->ScaleTo(scale.x, scale.y);
    const bool even = scale.x == scale.y;
    if (!even && !_stretch) _stretch = new MatrixTransform(Item());
    Item().setScale(_stretch ? 1 : scale.x);
    if (_stretch) Stretch();
}

void ItemView::SetRotation(float degrees) {
    if (Flies()) return _flier->TurnTo(-degrees);
    Item().setRotation(-degrees);
    if (_stretch) Stretch();
}

// One stretch for both.
void ItemView::SetRotationAndScale(float degrees, Vec2 scale) {
    if (Flies())
        _flier->TurnTo(-degrees);
    else
        Item().setRotation(-degrees);
    SetScale(scale);
}

// Qt applies an item's transforms after its rotation, but a stretch belongs to the item's own axes.
void ItemView::Stretch() {
    const QPointF middle = Middle(Item());
    const qreal rotation = Item().rotation();
    QTransform transform = QTransform::fromTranslate(middle.x(), middle.y());
    transform.rotate(rotation)
        .scale(_scale.x, _scale.y)
        .rotate(-rotation)
        .translate(-middle.x(), -middle.y());
    _stretch->Set(transform);
}

// --- Look

float ItemView::Alpha() const {
    const auto opacity = static_cast<float>(Item().opacity());
    if (!_flier || !_flier->IsPooled()) return opacity;
    // Parked or held just under opaque, it is as clear as the game made it; else QML may have set it.
    return _isClear || opacity >= kMostOpaqueFlier ? _alpha : opacity;
}

bool ItemView::IsDrawn() const {
    if (!IsShown(Item())) return false;
    for (const QQuickItem* item = &Item(); item; item = item->parentItem()) {
        if (item->opacity() <= 0) return false;
    }
    return true;
}

// A pooled flier that is all but clear is parked instead: an opacity near 0 takes its pictures from the
// renderer as hiding it would. Nor is it ever wholly opaque, as the renderer sorts the window anew whenever a
// part of it turns opaque or stops being so, and these fade in and out by the dozen.
void ItemView::SetAlpha(float alpha) {
    QQuickItem& item = Item();
    if (_flier && _flier->IsPooled()) {
        _alpha = alpha;
        _isClear = alpha < kLeastOpaqueFlier;
        _flier->Park(_isHidden || _isClear);
        if (!_isClear) item.setOpacity(std::min<qreal>(alpha, kMostOpaqueFlier));
        return;
    }
    item.setOpacity(alpha);
}

void ItemView::SetGrey(bool grey) {
    _grey = grey;
    const bool inherited = _parent && _parent->_shownGrey;
    if ((grey || inherited) != _shownGrey) SpreadGrey(Item(), inherited);
}

void ItemView::SpreadGrey(QQuickItem& item, bool grey) {
    if (ItemView* view = Of(item)) grey = view->_shownGrey = grey || view->_grey;
    if (item.metaObject()->indexOfProperty("greyed") >= 0) item.setProperty("greyed", grey);
    for (QQuickItem* child : item.childItems()) SpreadGrey(*child, grey);
}

// --- Properties and functions

ItemView::KnownProperty& ItemView::Known(std::string_view name) const {
    const auto known = std::ranges::find(_properties, name, &KnownProperty::name);
    if (known != _properties.end()) return *known;
    return _properties.emplace_back(std::string(name), QQmlProperty(&Item(), ToQString(name)));
}

const QQmlProperty& ItemView::RequireProperty(std::string_view name) const {
    const QQmlProperty& property = Property(name);
    if (!property.isProperty()) Fail(fmt::format("has no property \"{}\"", name));
    return property;
}

bool ItemView::Has(std::string_view property) const {
    return Property(property).isProperty();
}

ViewValue ItemView::Get(std::string_view property) const {
    return FromVariant(RequireProperty(property).read());
}

// Labels change every frame, and QML's own write looks up aliases every time. A value of the property's
// very type needs no conversion of QML's, and an unbound property no binding ended, so it can go direct.
void ItemView::Set(std::string_view property, const ViewValue& value) {
    const QVariant variant = ToVariant(value);
    if (const WriteTarget& direct = Known(property).direct;
        direct.object && variant.metaType() == direct.property.metaType() && !IsBound(direct) &&
        direct.property.write(direct.object, variant)) {
        return;
    }
    if (!RequireProperty(property).write(variant)) {
        Fail(fmt::format("does not take that value for \"{}\"", property));
    }
    // Found again: the write may have run QML that looked up more properties.
    KnownProperty& known = Known(property);
    known.direct = FindWriteTarget(known.property);
}

void ItemView::Call(std::string_view function, const std::vector<ViewValue>& arguments) {
    const QMetaObject& type = *Item().metaObject();
    for (int index = type.methodCount() - 1; index >= 0; --index) {
        const QMetaMethod method = type.method(index);
        if (method.parameterCount() != std::ssize(arguments) || method.name().constData() != function)
            continue;
        std::vector<QVariant> values(arguments.size());
        std::vector<void*> pointers = {nullptr};
        for (int i = 0; i < method.parameterCount(); ++i) {
            values[i] = ToVariant(arguments[i]);
            const bool untyped = method.parameterType(i) == QMetaType::QVariant;
            if (!untyped && !values[i].convert(method.parameterMetaType(i))) {
                Fail(fmt::format("does not take those arguments for \"{}\"", function));
            }
            pointers.push_back(untyped ? &values[i] : values[i].data());
        }
        QMetaObject::metacall(_item, QMetaObject::InvokeMetaMethod, index, pointers.data());
        return;
    }
    Fail(fmt::format("has no function \"{}\" of {} arguments", function, arguments.size()));
}

}  // namespace pipfort
