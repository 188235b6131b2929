// A scene object: a named node of the scene tree that carries components and, when it shows anything, a view.
// Every named item of a QML template becomes one. Include component.h to use the component lookups.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/view.h"

namespace pipfort {

class Component;
class Object;

// The recipe of an object: what it looks like and which components it carries.
struct Template {
    std::string name;
    // A QML file under assets/qml, without the ending: "battle/Die". Empty for an object that draws nothing.
    std::string view;
    // Runs before any hook of the new object.
    std::function<void(Object&)> addComponents;
};

class Object final : public Tracked {
public:
    // Without a parent an object belongs to the current scene. One with a view needs a parent with a view.
    static Object& Create(std::string name, Object* parent = nullptr);
    // An empty view, as the parent of objects that draw.
    static Object& CreateGroup(std::string name, Object* parent = nullptr);
    static Object& Instantiate(const Template& recipe, Object* parent = nullptr, bool active = true);
    // A view with one component on its root.
    template <class T>
    static T& Instantiate(std::string view, Object* parent = nullptr) {
        T* component = nullptr;
        Instantiate({{}, std::move(view), [&](Object& root) { component = &root.Add<T>(); }}, parent);
        return *component;
    }
    static std::vector<Ref<Object>> Roots();

    ~Object() override;

    // Runs the disable hooks and kills every handle to this object and all below it at once. The destroy
    // hooks run, and the memory goes, at the end of the frame.
    void Destroy();
    // Makes this a root that survives scene changes.
    void MakePersistent();
    bool IsPersistent() const { return _persistent; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // "MainScene/BattlePage/PvPButton"
    std::string Path() const;

    // The `visible` of a named QML item is its first state; from then on it belongs to SetActive.
    void SetActive(bool active);
    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActive() const { return _activeInTree; }

    // --- Tree

    Object* Parent() const { return _parent; }
    // The object keeps its local position, or with `keepPosition` its place on the screen.
    void SetParent(Object* parent, bool keepPosition = false);
    std::vector<Ref<Object>> Children() const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Object& Child(int index) const;
    // Later siblings are drawn over earlier ones and follow them in a layout. The index is clamped.
    void SetSiblingIndex(int index);
    // The nearest descendant with this name, active or not; "Panel/Title" looks for each name below the one
    // before. Find throws an error that names the template and the widget.
    Object& Find(std::string_view path) const;
    Object* TryFind(std::string_view path) const;

    // --- Components

    template <class T, class... Args>
    T& Add(Args&&... arguments) {
        auto component = std::make_unique<T>(*this, std::forward<Args>(arguments)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    template <class T>
    T& GetOrAdd() {
        T* component = Get<T>();
        return component ? *component : Add<T>();
    }
    // The first component that is a T, which may be any interface; null when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            // Nothing derives from a final type, so its type says it, at a fraction of the cost of a cast.
            if constexpr (std::is_final_v<T>) {
                if (TypeOf(*component) == typeid(T)) return static_cast<T*>(component.get());
            } else if (T* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }
    template <class T>
    std::vector<T*> GetAll() const {
        return Matching<T>(false);
    }
    // On this object and all below it, active or not, in tree order.
    template <class T>
    std::vector<T*> GetAllInTree() const {
        return Matching<T>(true);
    }

    // --- Place. Positions are those of the centre, y-up, in canvas units; World* are in world units.
    // An object is where its layout puts it until code places it; leave such items unanchored in QML.

    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    Vec2 WorldPosition() const { return Position() / kCanvasUnitsPerWorldUnit; }
    void SetWorldPosition(Vec2 position) { SetPosition(position * kCanvasUnitsPerWorldUnit); }
    // From this object's own coordinates to the canvas, and back.
    Vec2 ToCanvas(Vec2 local) const;
    Vec2 FromCanvas(Vec2 position) const;

    Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale({scale, scale}); }
    // Degrees, counter-clockwise, relative to the parent.
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees);
    void SetRotationAndScale(float degrees, Vec2 scale);
    Vec2 Size() const;
    void SetSize(Vec2 size);
    // What the object covers on the canvas.
    Rect Bounds() const;
    // For code that measures what it has just filled.
    static void LayOutNow();

    // --- Look. Each applies to everything below the object too.

    float Alpha() const;
    // False when nothing of it can show, as on a page out of sight; an object without a view is never drawn.
    bool IsDrawn() const;
    void SetAlpha(float alpha);
    void SetGrey(bool grey);
    // Draws the object, and lets it take input, above all of its scene that has no or a lower order.
    void SetSortOverride(std::optional<int> order);
    void SetLayer(Layer layer);
    // While off, the pointer passes through.
    void SetBlocksInput(bool blocks) { _blocksInput = blocks; }
    bool BlocksInput() const { return _blocksInput; }

    // A property or function of the QML item, for what is look only.
    void Set(std::string_view property, const ViewValue& value);
    void Call(std::string_view function, const std::vector<ViewValue>& arguments = {});
    // Raised by the item's `signal cue(string name)`, later in the same or the next frame.
    Event<const std::string&> cue;

    // --- For the view factory

    View* GetView() const { return _view.get(); }
    void SetView(std::unique_ptr<View> view);
    // A child for an item that already lies below this object's item.
    Object& Adopt(std::string name, std::unique_ptr<View> view, bool active);

private:
    friend class SceneTree;

    explicit Object(std::string name);

    static Object& Make(std::string name, Object* parent, bool active);
    // Where a component is whole: this header only names it.
    static const std::type_info& TypeOf(const Component& component);
    static Object& Build(const Template& recipe, Object* parent, bool withView, bool active);
    void Attach(std::unique_ptr<Component> component);
    std::vector<std::unique_ptr<Object>>& Siblings() const;
    std::unique_ptr<Object> Detach();
    void AttachView();
    View& RequireView() const;
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    void Kill();
    void CollectComponents(std::vector<Component*>& components, bool deep) const;

    template <class T>
    std::vector<T*> Matching(bool deep) const {
        std::vector<Component*> components;
        CollectComponents(components, deep);
        std::vector<T*> matching;
        for (Component* component : components) {
            if (T* found = dynamic_cast<T*>(component)) matching.push_back(found);
        }
        return matching;
    }

    // What a move or a look at the place reads, together at the front: hundreds of objects move in a frame.
    Object* _parent = nullptr;
    std::unique_ptr<View> _view;
    // Until code places the object, this caches its layout's answer for one layout epoch.
    mutable Vec2 _localPosition;
    Vec2 _scale{1, 1};
    float _rotation = 0;
    bool _placed = false;
    bool _activeSelf = false;
    bool _activeInTree = false;
    bool _destroyed = false;
    bool _persistent = false;
    bool _blocksInput = true;
    Layer _layer = Layer::Scene;
    mutable std::uint64_t _layoutEpoch = 0;

    std::string _name;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace pipfort
