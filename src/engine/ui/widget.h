// The base of the components that stand for a QML base type of assets/qml/engine.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace pipfort {

class Widget : public Component {
public:
    using Component::Component;

    // Gives an object the component that its item's `widget` property names.
    static void AttachDeclared(Object& object);
    // Empty for an item that is no widget.
    static std::string DeclaredKind(const Object& object);

protected:
    // Throws when the item has no such property.
    template <class T>
    T Read(std::string_view property) const {
        return std::get<T>(ReadValue(property));
    }

private:
    ViewValue ReadValue(std::string_view property) const;
};

}  // namespace pipfort
