/*
 * Holds one value of a fixed set of kinds in a variant and converts between them. Constructors and
 * setters bring their input to one of those kinds, with null pointers stored as the null kind. To
 * visits the held kind and hands it to FromInteger, FromFloat or FromText, which return nothing
 * when the target cannot take the value. ToString covers every kind, while To gives a string only
 * for scalars and texts.
 */
#include "data/value.h"

#include <cmath>
#include <limits>
#include <utility>

#include "data/expando_object.h"
#include "data/number_text.h"
#include "data/overloaded.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"

namespace pipfort {
namespace {

template <typename T>
Value::Storage NullOr(std::shared_ptr<T> pointer) {
    // A null pointer stored under its own kind would make IsNull false, since that looks only at
    // the variant's index.
    if (!pointer) return nullptr;
    return pointer;
}

template <typename T>
std::optional<T> FromInteger(int64_t number) {
    // Only int and int64_t are checked. For bool any number but 0 is true, and a floating type
    // takes the nearest value it can hold.
    if constexpr (std::signed_integral<T>) {
        if (!std::in_range<T>(number)) return std::nullopt;
    }
    return static_cast<T>(number);
}

template <typename T>
std::optional<T> FromFloat(double number) {
    if constexpr (std::signed_integral<T>) {
        // A power of two, and so exact as a double, which the largest int64_t is not.
        constexpr double kLimit = -static_cast<double>(std::numeric_limits<T>::min());
        // Rounds before the range check: for int, 2147483647.4 still fits, while 2147483647.5
        // becomes 2147483648 and is refused. NaN needs its own test because both comparisons are
        // false for it, and casting it to an integer is undefined.
        number = RoundHalfEven(number);
        if (std::isnan(number) || number < -kLimit || number >= kLimit) return std::nullopt;
    }
    return static_cast<T>(number);
}

template <typename T>
std::optional<T> FromText(std::string_view text) {
    if constexpr (std::same_as<T, bool>) {
        // Case and surrounding spaces do not matter, so the "True" that ToString writes reads
        // back. Numbers such as "1" are not booleans here.
        const std::string word = ToLowerAscii(Trim(text));
        return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
    } else if constexpr (std::integral<T>) {
        const std::optional<int64_t> number = ParseInt64(text);
        return number ? FromInteger<T>(*number) : std::nullopt;
    } else {
        const std::optional<T> number = ReadDecimal<T>(text);
        // Text never yields an infinity or NaN, although a held float or double may be either.
        return number && std::isfinite(*number) ? number : std::nullopt;
    }
}

}  // namespace

// Defined here so that the many files that use values do not each compile the variant's machinery.
Value::Value() = default;
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value::~Value() = default;

// Both take the new content first, because `other` may live inside the record that this value is letting go.
Value& Value::operator=(const Value& other) {
    _storage = Storage(other._storage);
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    _storage = Storage(std::move(other._storage));
    return *this;
}

Value::Value(std::nullptr_t) {}
Value::Value(int number) : _storage(number) {}
Value::Value(int64_t number) : _storage(number) {}
// No kind is unsigned, so this is held as int64_t, and Is<int>() is false even for a small number.
Value::Value(uint32_t number) : _storage(int64_t{number}) {}
// Keeps the 64 bits: a number from 2^63 up is held as a negative one, and the largest as -1.
Value::Value(uint64_t number) : _storage(static_cast<int64_t>(number)) {}
Value::Value(long long number) : _storage(int64_t{number}) {}
Value::Value(float number) : _storage(number) {}
Value::Value(double number) : _storage(number) {}
Value::Value(const char* text) : _storage(text ? Storage(std::string(text)) : Storage()) {}
Value::Value(std::string text) : _storage(std::move(text)) {}
Value::Value(std::string_view text) : _storage(std::string(text)) {}
// Goes through uint8_t so that a negative char is not sign-extended: the byte 0xE9 becomes 0x00E9,
// not 0xFFE9.
Value::Value(char character) : _storage(char16_t{static_cast<uint8_t>(character)}) {}
Value::Value(char16_t character) : _storage(character) {}
Value::Value(List list) : _storage(NullOr(std::move(list))) {}
Value::Value(Record record) : _storage(NullOr(std::move(record))) {}
Value::Value(SharedBytes bytes) : _storage(NullOr(std::move(bytes))) {}

void Value::SetFlag(bool flag) {
    _storage = flag;
}

void Value::SetObject(std::shared_ptr<ValueObject> object) {
    _storage = NullOr(std::move(object));
}

Record Value::AsRecord() const {
    return Is<Record>() ? *If<Record>() : nullptr;
}

List Value::AsList() const {
    return Is<List>() ? *If<List>() : nullptr;
}

// The order of the branches matters. The string target comes first because it takes numbers,
// booleans and characters alike through ToString. char16_t comes before the integral branch
// because it is an integral type too; it converts to int or int64_t, so "A" gives 65, but not to
// bool or a floating type. Null and the shared kinds match no branch and give nothing.
template <typename T>
std::optional<T> Value::To() const {
    return std::visit(
        [&]<typename Kind>([[maybe_unused]] const Kind& held) -> std::optional<T> {
            if constexpr (std::same_as<T, std::string>) {
                if constexpr (std::is_arithmetic_v<Kind> || std::same_as<Kind, T>) return ToString();
            } else if constexpr (std::same_as<Kind, char16_t>) {
                if constexpr (std::signed_integral<T>) return held;
            } else if constexpr (std::integral<Kind>) {
                return FromInteger<T>(held);
            } else if constexpr (std::floating_point<Kind>) {
                return FromFloat<T>(held);
            } else if constexpr (std::same_as<Kind, std::string>) {
                return FromText<T>(held);
            }
            return std::nullopt;
        },
        _storage);
}

// The template's body is visible only in this file, so a target type missing from this list fails
// to link.
template std::optional<bool> Value::To() const;
template std::optional<int> Value::To() const;
template std::optional<int64_t> Value::To() const;
template std::optional<float> Value::To() const;
template std::optional<double> Value::To() const;
template std::optional<std::string> Value::To() const;

std::string Value::ToString() const {
    return std::visit(
        Overloaded{
            [](std::nullptr_t) { return std::string(); },
            [](bool flag) { return std::string(flag ? "True" : "False"); },
            [](std::signed_integral auto number) { return std::to_string(number); },
            [](std::floating_point auto number) { return GeneralForm(number); },
            [](const std::string& text) { return text; },
            [](char16_t character) {
                return ToUtf8({&character, 1});
            },
            [&]<typename T>(const std::shared_ptr<T>&) { return ExpandoObject::ConvertToJSONString(*this); },
        },
        _storage);
}

// The variant's own comparison needs the same kind on both sides and compares shared kinds by
// pointer. NaN differs from itself there, hence the second test, which still keeps a float NaN
// apart from a double NaN. To<double>() may be dereferenced because it refuses no float or double.
bool Value::operator==(const Value& other) const {
    if (_storage == other._storage) return true;
    const bool floats = (Is<float>() || Is<double>()) && _storage.index() == other._storage.index();
    return floats && std::isnan(*To<double>()) && std::isnan(*other.To<double>());
}

List MakeList(std::initializer_list<Value> elements) {
    return std::make_shared<std::vector<Value>>(elements);
}

}  // namespace pipfort
