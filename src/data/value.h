// The dynamic value that records and lists hold. Scalars and texts are copied with it; records, lists, bytes
// and objects are shared, so a change through one holder is seen through all.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/bytes.h"

namespace pipfort {

class ExpandoObject;
class Value;

// A null pointer is "no record" or "no list", which is not the same as an empty one.
using Record = std::shared_ptr<ExpandoObject>;
using List = std::shared_ptr<std::vector<Value>>;
using SharedBytes = std::shared_ptr<Bytes>;

// Base of any other object of the program that a value may refer to.
class ValueObject {
public:
    virtual ~ValueObject() = default;

    // Called when a record that holds this object is disposed.
    virtual void Dispose() {}
};

class Value {
public:
    using Storage = std::variant<std::nullptr_t, bool, int, int64_t, float, double, std::string, char16_t,
                                 List, Record, SharedBytes, std::shared_ptr<ValueObject>>;

    Value();
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    // A null pointer or an empty optional of any type makes the null value.
    Value(std::nullptr_t);
    Value(int number);
    Value(int64_t number);
    Value(uint32_t number);
    Value(uint64_t number);
    Value(long long number);
    Value(float number);
    Value(double number);
    Value(const char* text);
    Value(std::string text);
    Value(std::string_view text);
    Value(char character);
    Value(char16_t character);
    Value(List list);
    Value(Record record);
    Value(SharedBytes bytes);

    // A template, so that a stray pointer does not turn into a boolean.
    template <std::same_as<bool> T>
    Value(T flag) : Value() {
        SetFlag(flag);
    }
    template <std::derived_from<ValueObject> T>
    Value(std::shared_ptr<T> object) : Value() {
        SetObject(std::move(object));
    }
    template <typename T>
    Value(const std::optional<T>& maybe) : Value(maybe ? Value(*maybe) : Value()) {}

    bool IsNull() const { return _storage.index() == 0; }

    // The exact kind, with no conversion: `Is<int>()`, `If<std::string>()`. T is one of Storage's types.
    template <typename T>
    bool Is() const {
        return std::holds_alternative<T>(_storage);
    }
    template <typename T>
    const T* If() const {
        return std::get_if<T>(&_storage);
    }
    const Storage& Held() const { return _storage; }

    // Each gives a null pointer when the value is of another kind.
    Record AsRecord() const;
    List AsList() const;
    template <std::derived_from<ValueObject> T>
    std::shared_ptr<T> AsObject() const {
        const auto* object = If<std::shared_ptr<ValueObject>>();
        return object ? std::dynamic_pointer_cast<T>(*object) : nullptr;
    }

    // The value converted to bool, int, int64_t, float, double or std::string: "12" gives 12, 2.5 gives 2,
    // true gives 1. Nothing for null, for containers and for what does not parse or fit.
    template <typename T>
    std::optional<T> To() const;

    // Empty for null, "True" or "False" for a boolean, JSON for a list or a record.
    std::string ToString() const;

    // Same kind and same content (1 is not 1.0f; NaN equals NaN). Shared kinds compare by identity.
    bool operator==(const Value& other) const;

private:
    void SetFlag(bool flag);
    void SetObject(std::shared_ptr<ValueObject> object);

    Storage _storage;
};

// MakeList({1, "two", MakeRecord()})
List MakeList(std::initializer_list<Value> elements = {});

// A list of the elements of any range, such as a std::vector<int>.
template <typename Range>
List ListOf(const Range& elements) {
    List list = MakeList();
    for (const auto& element : elements) list->emplace_back(element);
    return list;
}

}  // namespace pipfort
