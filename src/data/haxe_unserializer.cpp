#include "data/haxe_unserializer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "data/base64.h"
#include "data/data_error.h"
#include "data/expando_object.h"
#include "data/haxe_values.h"
#include "data/number_text.h"
#include "data/percent_encoding.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"

namespace pipfort {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr std::string_view kDatePattern = "0000-00-00 00:00:00";

// Lengths and positions count UTF-16 code units, also where a peer leaves a character unescaped.
int CodeUnitsStartedBy(char byte) {
    const auto bits = static_cast<uint8_t>(byte);
    if (bits >= 0xF0) return 2;
    return bits >= 0x80 && bits < 0xC0 ? 0 : 1;
}

bool IsFloatCharacter(char c) {
    return (c >= '+' && c <= '9') || c == 'e' || c == 'E';
}

bool LooksLikeDate(std::string_view text) {
    return std::ranges::equal(text, kDatePattern, [](char c, char expected) {
        return expected == '0' ? IsDecimalDigit(c) : c == expected;
    });
}

bool Exists(const CalendarTime& date) {
    using namespace std::chrono;
    const year_month_day calendarDay = year(date.year) / date.month / date.day;
    return calendarDay.ok() && date.hour < 24 && date.minute < 60 && date.second < 60;
}

[[noreturn]] void FailOnToken(std::string_view before, std::string_view rest) {
    constexpr size_t kLongestCharacter = 4;
    const std::u16string token = ToUtf16(rest.substr(0, kLongestCharacter)).substr(0, 1);
    throw DataError(fmt::format("Invalid char {} at position {}", ToUtf8(token), Utf16Length(before)));
}

}  // namespace

Value HaxeUnserializer::Run(std::string_view text) {
    const std::string validText = RepairUtf8(text);
    return HaxeUnserializer(validText).Unserialize();
}

Value HaxeUnserializer::Unserialize() {
    const char token = Peek();
    ++_position;
    Spend({.values = 1});
    switch (token) {
        case 'n': return nullptr;
        case 't': return true;
        case 'f': return false;
        case 'z': return 0;
        case 'k': return std::nanf("");
        case 'm': return -kInfinity;
        case 'p': return kInfinity;
        case 'i': return ReadDigits();
        case 'd': return ReadFloat();
        case 'y': return ReadString();
        case 'R': return ReadStringReference();
        case 'o': return ReadCached(&HaxeUnserializer::UnserializeObject);
        case 'a':
        case 'l': return ReadCached(&HaxeUnserializer::ReadList);
        case 'b': return ReadCached(&HaxeUnserializer::ReadStringMap);
        case 'q': return ReadCached(&HaxeUnserializer::ReadIntMap);
        case 's': return ReadCached(&HaxeUnserializer::ReadBytes);
        case 'v': return ReadCached(&HaxeUnserializer::ReadDate);
        case 'r': return ReadReference();
        case 'x':
            Reach(++_depth);
            Unserialize();
            throw DataError("The text holds an exception");
        default: FailOnToken(_text.substr(0, _position - 1), _text.substr(_position - 1));
    }
}

// An object takes its place in the cache before its contents do, but can be referred to only once it is
// whole: a record that contained itself would send every walk over it round in circles.
Value HaxeUnserializer::ReadCached(Value (HaxeUnserializer::*read)()) {
    const size_t slot = _objectCache.size();
    _objectCache.emplace_back();
    const Cost before = _spent;
    const int deepestOutside = std::exchange(_deepest, 0);

    Reach(++_depth);
    Value value = (this->*read)();
    --_depth;

    const Cost cost{_spent.values - before.values, _spent.textBytes - before.textBytes};
    _objectCache[slot] = {value, cost, _deepest - _depth};
    _deepest = std::max(_deepest, deepestOutside);
    return value;
}

Value HaxeUnserializer::ReadReference() {
    const auto index = static_cast<size_t>(ReadDigits());
    if (index >= _objectCache.size() || _objectCache[index].value.IsNull())
        throw DataError("Invalid reference");
    const CachedObject& object = _objectCache[index];
    Spend(object.cost);
    Reach(_depth + object.height);
    return object.value;
}

Value HaxeUnserializer::UnserializeObject() {
    Record record = MakeRecord();
    while (_position < _text.size()) {
        if (Accept('g')) return record;
        const std::string key = ReadKey();
        record->Set(key, Unserialize());
    }
    throw DataError("Invalid object");
}

Value HaxeUnserializer::ReadList() {
    List list = MakeList();
    while (!Accept('h')) {
        if (Accept('u')) {
            const auto nulls = static_cast<size_t>(std::max(ReadDigits(), 0));
            Spend({.values = nulls});
            list->resize(list->size() + nulls);
        } else {
            list->push_back(Unserialize());
        }
    }
    return list;
}

Value HaxeUnserializer::ReadStringMap() {
    auto map = std::make_shared<HaxeStringMap>();
    while (!Accept('h')) {
        std::string key = ReadKey();
        map->entries.insert_or_assign(std::move(key), Unserialize());
    }
    return map;
}

Value HaxeUnserializer::ReadIntMap() {
    auto map = std::make_shared<HaxeIntMap>();
    while (Accept(':')) {
        const int key = ReadDigits();
        map->entries.insert_or_assign(key, Unserialize());
    }
    if (!Accept('h')) throw DataError("Invalid IntHash format");
    return map;
}

Value HaxeUnserializer::ReadBytes() {
    std::optional<Bytes> bytes = DecodeBase64(ReadCounted("Invalid bytes length"));
    if (!bytes) throw DataError("Invalid Base64 text");
    Spend({.textBytes = bytes->size()});
    return std::make_shared<Bytes>(std::move(*bytes));
}

Value HaxeUnserializer::ReadDate() {
    const std::string_view text = _text.substr(_position, kDatePattern.size());
    if (!LooksLikeDate(text)) throw DataError("Invalid date");
    _position += text.size();

    const auto field = [&](size_t start, size_t length) { return *ParseInt(text.substr(start, length)); };
    auto date = std::make_shared<HaxeDate>();
    date->time = {field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2)};
    if (!Exists(date->time)) throw DataError("Invalid date");
    return date;
}

Value HaxeUnserializer::ReadString() {
    const std::string& text = _stringCache.emplace_back(PercentDecode(ReadCounted("Invalid string length")));
    Spend({.textBytes = text.size()});
    return text;
}

Value HaxeUnserializer::ReadStringReference() {
    const auto index = static_cast<size_t>(ReadDigits());
    if (index >= _stringCache.size()) throw DataError("Invalid string reference");
    Spend({.textBytes = _stringCache[index].size()});
    return _stringCache[index];
}

Value HaxeUnserializer::ReadFloat() {
    const size_t start = _position;
    while (IsFloatCharacter(Peek())) ++_position;
    // Haxe writes doubles: one beyond the float's range reads as an infinity, and one too small for it as a
    // zero of its sign.
    const std::optional<float> number = ReadDecimal<float>(_text.substr(start, _position - start));
    if (!number) throw DataError("Invalid float");
    return *number;
}

std::string HaxeUnserializer::ReadKey() {
    const Value key = Unserialize();
    if (!key.Is<std::string>()) throw DataError("Invalid key");
    return key.ToString();
}

// A length, a colon, and that many characters.
std::string_view HaxeUnserializer::ReadCounted(const char* error) {
    int missing = ReadDigits();
    if (missing < 0 || !Accept(':')) throw DataError(error);
    const size_t start = _position;
    for (; _position < _text.size(); ++_position) {
        const int units = CodeUnitsStartedBy(_text[_position]);
        if (units > missing) break;
        missing -= units;
    }
    if (missing > 0) throw DataError(error);
    return _text.substr(start, _position - start);
}

// Wraps around at 32 bits.
int HaxeUnserializer::ReadDigits() {
    const bool negative = Accept('-');
    uint32_t magnitude = 0;
    while (IsDecimalDigit(Peek())) magnitude = magnitude * 10 + (_text[_position++] - '0');
    return static_cast<int>(negative ? 0 - magnitude : magnitude);
}

char HaxeUnserializer::Peek() const {
    if (_position >= _text.size()) throw DataError("Unexpected end of the text");
    return _text[_position];
}

bool HaxeUnserializer::Accept(char token) {
    if (Peek() != token) return false;
    ++_position;
    return true;
}

void HaxeUnserializer::Spend(Cost cost) {
    _spent.values += cost.values;
    _spent.textBytes += cost.textBytes;
    if (_spent.values > kMaxValues || _spent.textBytes > kMaxTextBytes)
        throw DataError("The value is too large");
}

void HaxeUnserializer::Reach(int depth) {
    if (depth > kMaxNestingDepth) throw DataError("Nesting is too deep");
    _deepest = std::max(_deepest, depth);
}

}  // namespace pipfort
