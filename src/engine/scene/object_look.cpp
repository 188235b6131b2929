// Where an object is and how it is drawn.
#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/scene/scene_tree.h"

namespace pipfort {

// The view must not be null, because its scale is read straight away. Copying that scale lets
// ToCanvas and FromCanvas reckon with what the template set, in place of any earlier value.
void Object::SetView(std::unique_ptr<View> view) {
    _view = std::move(view);
    _scale = _view->Scale();
}

View& Object::RequireView() const {
    if (!_view) throw std::logic_error(fmt::format("{} has no view", Path()));
    return *_view;
}

// There are two sources. Once SetLocalPosition has run, the stored value is the answer; until then
// the view's layout decides, and it is asked again only when layoutEpoch has changed since the
// last read.
Vec2 Object::LocalPosition() const {
    if (_placed || !_view) return _localPosition;
    if (const std::uint64_t epoch = SceneTree::Get().layoutEpoch; _layoutEpoch != epoch) {
        _layoutEpoch = epoch;
        _localPosition = _view->LocalPosition();
    }
    return _localPosition;
}

void Object::SetLocalPosition(Vec2 position) {
    _placed = true;
    _localPosition = position;
    if (_view) _view->SetLocalPosition(position);
}

Vec2 Object::Position() const {
    return _parent ? _parent->ToCanvas(LocalPosition()) : LocalPosition();
}

void Object::SetPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->FromCanvas(position) : position);
}

// Each turn scales, rotates and shifts the point from an object's own frame into its parent's.
// With scale 2, no rotation and position (10, 0), the local point (3, 0) becomes (16, 0).
Vec2 Object::ToCanvas(Vec2 local) const {
    for (const Object* object = this; object; object = object->_parent) {
        const Vec2 scaled{local.x * object->_scale.x, local.y * object->_scale.y};
        local = object->LocalPosition() + scaled.Rotated(object->_rotation);
    }
    return local;
}

// Undoes ToCanvas in reverse order, outermost ancestor first: (16, 0) less (10, 0), divided by 2,
// is (3, 0) again.
Vec2 Object::FromCanvas(Vec2 position) const {
    const Vec2 inParent = _parent ? _parent->FromCanvas(position) : position;
    const Vec2 scaled = (inParent - LocalPosition()).Rotated(-_rotation);
    // An axis scaled to nothing has no inverse, so it yields 0 instead of a division by zero.
    return {_scale.x != 0 ? scaled.x / _scale.x : 0, _scale.y != 0 ? scaled.y / _scale.y : 0};
}

void Object::SetScale(Vec2 scale) {
    _scale = scale;
    if (_view) _view->SetScale(scale);
}

void Object::SetRotation(float degrees) {
    _rotation = degrees;
    if (_view) _view->SetRotation(degrees);
}

void Object::SetRotationAndScale(float degrees, Vec2 scale) {
    _rotation = degrees;
    _scale = scale;
    if (_view) _view->SetRotationAndScale(degrees, scale);
}

Vec2 Object::Size() const {
    return _view ? _view->Size() : Vec2{};
}

void Object::SetSize(Vec2 size) {
    RequireView().SetSize(size);
    // A placed object is put back at its stored position after the resize; the others read theirs
    // anew through the raised epoch.
    if (_placed) _view->SetLocalPosition(_localPosition);
    ++SceneTree::Get().layoutEpoch;
}

Rect Object::Bounds() const {
    return _view ? _view->Bounds() : Rect{Position(), Position()};
}

void Object::LayOutNow() {
    SceneTree& tree = SceneTree::Get();
    if (tree.views) tree.views->LayOut();
    // Raised after the layout, so that a position cached while it ran is not taken for a settled
    // one.
    ++tree.layoutEpoch;
}

float Object::Alpha() const {
    return _view ? _view->Alpha() : 1;
}

bool Object::IsDrawn() const {
    return _view && _view->IsDrawn();
}

void Object::SetAlpha(float alpha) {
    RequireView().SetAlpha(alpha);
}

void Object::SetGrey(bool grey) {
    RequireView().SetGrey(grey);
}

void Object::SetSortOverride(std::optional<int> order) {
    RequireView().SetSortOverride(order);
}

void Object::SetLayer(Layer layer) {
    _layer = layer;
    // Only a root is attached by layer; a child just records the value.
    if (!_parent) AttachView();
}

void Object::Set(std::string_view property, const ViewValue& value) {
    RequireView().Set(property, value);
}

void Object::Call(std::string_view function, const std::vector<ViewValue>& arguments) {
    RequireView().Call(function, arguments);
}

}  // namespace pipfort
