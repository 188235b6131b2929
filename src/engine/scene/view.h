// The seam between a scene object and whatever draws it. Game code goes through Object and the widgets.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/geometry.h"

namespace pipfort {

class Object;

// What can be handed to a template's property or function. A Vec2 arrives as a y-down point.
using ViewValue = std::variant<bool, int, float, std::string, Color, Vec2, std::vector<Vec2>>;

// Root objects are drawn layer by layer, and within a layer in the order of their creation.
enum class Layer { Scene, Loading, Popups, System };

// All positions are those of the view's centre, in canvas units, y-up.
class View {
public:
    virtual ~View() = default;

    virtual void SetVisible(bool visible) = 0;
    // Draws the view last among the children of `parent`, or of `layer` when there is no parent.
    virtual void AttachTo(View* parent, Layer layer) = 0;
    virtual void StackBefore(View& sibling) = 0;
    virtual void StackAfter(View& sibling) = 0;
    virtual void SetSortOverride(std::optional<int> order) = 0;

    // Relative to the centre of the parent object's view; a root's to the centre of the canvas.
    virtual Vec2 LocalPosition() const = 0;
    virtual void SetLocalPosition(Vec2 position) = 0;
    virtual Vec2 Size() const = 0;
    virtual void SetSize(Vec2 size) = 0;
    virtual Rect Bounds() const = 0;
    virtual Vec2 Scale() const = 0;
    virtual void SetScale(Vec2 scale) = 0;
    virtual void SetRotation(float degrees) = 0;
    // Both at once, for a view that changes both every frame.
    virtual void SetRotationAndScale(float degrees, Vec2 scale) = 0;
    virtual float Alpha() const = 0;
    // Whether anything of it can show: it and all above it visible and not wholly transparent.
    virtual bool IsDrawn() const = 0;
    virtual void SetAlpha(float alpha) = 0;
    virtual void SetGrey(bool grey) = 0;

    // Get, Set and Call throw when the template has no such property or function.
    virtual bool Has(std::string_view property) const = 0;
    virtual ViewValue Get(std::string_view property) const = 0;
    virtual void Set(std::string_view property, const ViewValue& value) = 0;
    virtual void Call(std::string_view function, const std::vector<ViewValue>& arguments) = 0;
};

class ViewFactory {
public:
    virtual ~ViewFactory() = default;

    // Compiles a template ahead of its first use.
    virtual void Prepare(std::string_view path) = 0;
    // Starts making one view of a template that has no parent, a little each frame, for the next Build of it
    // to take. Nothing when one is being made already.
    virtual void MakeReady(std::string_view path) = 0;
    // Makes one ready as MakeReady does, and another each time the one taken has been destroyed, until
    // ForgetKept. For what a scene opens again and again.
    virtual void KeepReady(std::string_view path) = 0;
    // Stops keeping views ready, and drops the ones kept.
    virtual void ForgetKept() = 0;
    // Gives what is being made ready its slice of the frame.
    virtual void GoOnMakingReady() = 0;
    // Gives `root` the view of the template and, through Object::Adopt, one descendant for each named item.
    // An empty path gives an empty view. Throws when the template cannot be loaded.
    virtual void Build(std::string_view path, Object& root) = 0;
    // Settles all layouts now, instead of before the next picture.
    virtual void LayOut() = 0;
};

}  // namespace pipfort
