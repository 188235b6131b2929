// An object's life, its place in the tree and its components.
#include "engine/scene/object.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/component.h"
#include "engine/scene/scene_tree.h"

namespace pipfort {
namespace {

using Objects = std::vector<std::unique_ptr<Object>>;

Objects::iterator PlaceOf(Objects& objects, const Object* object) {
    return std::ranges::find(objects, object, &std::unique_ptr<Object>::get);
}

// Handles instead of the list itself, so that a caller may move or destroy objects while it goes
// through them.
std::vector<Ref<Object>> Snapshot(const Objects& objects) {
    std::vector<Ref<Object>> snapshot;
    snapshot.reserve(objects.size());
    for (const auto& object : objects) snapshot.emplace_back(*object);
    return snapshot;
}

}  // namespace

const std::type_info& Object::TypeOf(const Component& component) {
    return typeid(component);
}

Object::Object(std::string name) : _name(std::move(name)) {}

Object::~Object() {
    // Components may still look at the tree, and views go before the view they lie in.
    while (!_components.empty()) _components.pop_back();
    _children.clear();
}

// No hook runs here, since a new object has no components yet; the flags can be set directly. The
// parent is set before Siblings is asked, because it decides which list owns the object.
Object& Object::Make(std::string name, Object* parent, bool active) {
    if (parent && !parent->IsAlive()) throw DeadHandleError();
    std::unique_ptr<Object> object(new Object(std::move(name)));
    object->_parent = parent;
    object->_activeSelf = active;
    object->_activeInTree = active && (!parent || parent->_activeInTree);
    Objects& siblings = object->Siblings();
    return *siblings.emplace_back(std::move(object));
}

// An unnamed recipe takes the last part of its view: "battle/Die" gives "Die". Without a slash,
// rfind gives npos, which plus one wraps to 0, so the whole text is the name.
Object& Object::Build(const Template& recipe, Object* parent, bool withView, bool active) {
    // Inactive while it is put together, so that no hook sees it half made.
    Object& object = Make(recipe.name.empty() ? recipe.view.substr(recipe.view.rfind('/') + 1) : recipe.name,
                          parent, false);
    try {
        if (withView) {
            ViewFactory* views = SceneTree::Get().views;
            if (!views) throw std::logic_error(fmt::format("nothing can draw {}", object.Path()));
            views->Build(recipe.view, object);
            // Hidden by hand to agree with the inactive flag: SetActive(false) below would return
            // early and leave the view showing.
            object.RequireView().SetVisible(false);
            object.AttachView();
        }
        if (recipe.addComponents) recipe.addComponents(object);
    } catch (...) {
        // Takes the half-built object out of the tree before the caller sees the error.
        object.Destroy();
        throw;
    }
    // The create and enable hooks of an active object run here, once view and components are
    // complete.
    object.SetActive(active);
    return object;
}

Object& Object::Create(std::string name, Object* parent) {
    return Make(std::move(name), parent, true);
}

// Asks for the view explicitly, because Instantiate takes an empty view path to mean no view at
// all.
Object& Object::CreateGroup(std::string name, Object* parent) {
    return Build({std::move(name)}, parent, true, true);
}

Object& Object::Instantiate(const Template& recipe, Object* parent, bool active) {
    return Build(recipe, parent, !recipe.view.empty(), active);
}

Object& Object::Adopt(std::string name, std::unique_ptr<View> view, bool active) {
    Object& child = Make(std::move(name), this, active);
    child.SetView(std::move(view));
    return child;
}

std::vector<Ref<Object>> Object::Roots() {
    return Snapshot(SceneTree::Get().roots);
}

// The order matters. The flag comes first, so that a disable hook can neither destroy the object
// again nor switch it back on. The hooks run while handles still work, then Kill ends the handles,
// and Bury takes over the detached subtree.
void Object::Destroy() {
    if (_destroyed) return;
    _destroyed = true;
    SetActive(false);
    Kill();
    SceneTree::Get().Bury(Detach());
}

// Descendants are marked destroyed too, so a later Destroy on one of them returns at once and the
// subtree is buried only as a whole.
void Object::Kill() {
    _destroyed = true;
    MarkDead();
    for (const auto& component : _components) component->MarkDead();
    for (const auto& child : _children) child->Kill();
}

void Object::MakePersistent() {
    if (_parent) SetParent(nullptr);
    _persistent = true;
}

std::string Object::Path() const {
    return _parent ? _parent->Path() + '/' + _name : _name;
}

void Object::SetActive(bool active) {
    if (active == _activeSelf || (active && _destroyed)) return;
    _activeSelf = active;
    if (_view) _view->SetVisible(active);
    RefreshActivity();
}

void Object::RefreshActivity() {
    // Flags first and hooks after, because a hook may activate, move or destroy anything. Each component then
    // compares itself with the flags as they are by its turn.
    // Nested calls stack their components on the one list, so that switching a pooled object allocates
    // nothing.
    static auto& affected = *new std::vector<Component*>;
    // Each call works on its own stretch of the list. If the outer call holds entries 0 to 2, a
    // nested one starts at 3 and trims back to 3 when done. Entries are read by index because a
    // nested call may make the vector reallocate.
    const std::size_t first = affected.size();
    PropagateActivity(affected);
    const std::size_t end = affected.size();
    // A pass of its own, so that every component collected here has had its turn at creation
    // before the first one is enabled.
    for (std::size_t i = first; i < end; ++i) affected[i]->RefreshCreation();
    for (std::size_t i = first; i < end; ++i) affected[i]->RefreshRunning();
    affected.resize(first);
}

// Stops where the state does not change, because everything below depends only on that state and
// its own flags. A child switched off by itself stays inactive when its parent comes to life, and
// its subtree is skipped.
void Object::PropagateActivity(std::vector<Component*>& affected) {
    const bool active = _activeSelf && (!_parent || _parent->_activeInTree);
    if (active == _activeInTree) return;
    _activeInTree = active;
    CollectComponents(affected, false);
    for (const auto& child : _children) child->PropagateActivity(affected);
}

Objects& Object::Siblings() const {
    return _parent ? _parent->_children : SceneTree::Get().roots;
}

// Finds the list through the parent, so it must run before _parent changes. The caller receives
// ownership and has to store the result, or the object dies with it.
std::unique_ptr<Object> Object::Detach() {
    Objects& siblings = Siblings();
    const auto place = PlaceOf(siblings, this);
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Object::SetParent(Object* parent, bool keepPosition) {
    if (_destroyed || (parent && !parent->IsAlive())) throw DeadHandleError();
    // The walk starts at the new parent itself, so an object is also refused as its own parent.
    for (const Object* above = parent; above; above = above->_parent) {
        if (above == this) throw std::logic_error(fmt::format("{} cannot lie below itself", Path()));
    }
    // Read before the move, while the old parent still determines it.
    const Vec2 position = keepPosition ? Position() : Vec2{};
    auto self = Detach();
    _parent = parent;
    _persistent = _persistent && !parent;
    // Siblings now means the new parent's list. The object goes to its end, even when the parent
    // is the same as before.
    Siblings().push_back(std::move(self));
    // Back to the initial value, because the cached place came from the layout under the old
    // parent.
    _layoutEpoch = 0;
    AttachView();
    if (keepPosition) SetPosition(position);
    RefreshActivity();
}

void Object::AttachView() {
    if (!_view) return;
    _view->AttachTo(_parent ? &_parent->RequireView() : nullptr, _layer);
    // Only a position set by code is passed on; otherwise the layout decides.
    if (_placed) _view->SetLocalPosition(_localPosition);
}

std::vector<Ref<Object>> Object::Children() const {
    return Snapshot(_children);
}

// A bad index throws std::out_of_range, a negative one too, as it becomes a huge unsigned number.
Object& Object::Child(int index) const {
    return *_children.at(index);
}

void Object::SetSiblingIndex(int index) {
    if (_destroyed) return;
    Objects& siblings = Siblings();
    // The list holds at least this object, so the upper bound is never below 0.
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (to->get() == this) return;
    const auto from = PlaceOf(siblings, this);
    // Rotating shifts the siblings in between by one and keeps their order. In A B C D, moving A
    // to 2 gives B C A D, and moving D to 1 gives A D B C. Either way the object ends up at `to`.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    if (!_view) return;

    // The views have an order of their own, which must follow the list. Siblings without a view
    // cannot serve as a reference, so the next drawn one is used, or else the nearest drawn one
    // before; with neither there is nothing to order.
    const auto drawn = [](const auto& sibling) { return sibling->_view != nullptr; };
    if (const auto next = std::find_if(to + 1, siblings.end(), drawn); next != siblings.end()) {
        _view->StackBefore(*(*next)->_view);
    } else if (const auto last = std::find_if(std::reverse_iterator(to), siblings.rend(), drawn);
               last != siblings.rend()) {
        _view->StackAfter(*(*last)->_view);
    }
}

// The object itself is not a candidate. For "Panel/Title" each Panel found is searched for Title,
// and when it has none the search goes on to the next Panel.
Object* Object::TryFind(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // Breadth first, so that a part of a nested template never hides a nearer namesake.
    std::vector<const Object*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->_children) {
            if (child->_name == name) {
                Object* found =
                    slash == std::string_view::npos ? child.get() : child->TryFind(path.substr(slash + 1));
                if (found) return found;
            }
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

Object& Object::Find(std::string_view path) const {
    if (Object* found = TryFind(path)) return *found;
    throw std::logic_error(fmt::format("template {} has no widget named {}", Path(), path));
}

void Object::Attach(std::unique_ptr<Component> component) {
    if (!IsAlive()) throw DeadHandleError();
    // Listed before its hooks run, so that they can already look it up. The reference is to the
    // component, not to its slot, and so stays good when a hook adds more components.
    Component& added = *_components.emplace_back(std::move(component));
    added.RefreshCreation();
    added.RefreshRunning();
}

// An object's own components come before those of its children, in the order they were attached.
void Object::CollectComponents(std::vector<Component*>& components, bool deep) const {
    for (const auto& component : _components) components.push_back(component.get());
    if (!deep) return;
    for (const auto& child : _children) child->CollectComponents(components, true);
}

}  // namespace pipfort
