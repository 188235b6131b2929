// The arguments of a request to show a popup: values of any type, which the controller unpacks by position.
#pragma once

#include <any>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pipfort {

class PopupArgs {
public:
    PopupArgs() = default;
    // {"shop", chestID, index}. Any kind of text is kept as a std::string.
    template <class... Values>
    PopupArgs(Values... values) : _values{Box(std::move(values))...} {}

    std::size_t Count() const { return _values.size(); }

    // Nothing is converted: throws std::out_of_range or std::bad_any_cast unless a T stands there.
    template <class T>
    const T& At(std::size_t index) const {
        return std::any_cast<const T&>(_values.at(index));
    }

private:
    template <class T>
    static std::any Box(T value) {
        if constexpr (std::convertible_to<T, std::string_view>) {
            return std::string(value);
        } else {
            return value;
        }
    }

    std::vector<std::any> _values;
};

}  // namespace pipfort
