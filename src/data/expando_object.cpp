/*
 * Keeps a record as a vector of entries in insertion order, with a hash index from key to position
 * once there are many. Lookups go through PositionOf, which hides whether it scanned or used the
 * index, and the getters build on Find. Every change to the entries must leave the index either
 * absent or exact, so Set extends it, and Remove and copying rebuild it. Keys are unique, which
 * the index and ContentEquals both rely on.
 */
#include "data/expando_object.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>

#include "data/data_error.h"
#include "data/json_decoder.h"

namespace pipfort {
namespace {

// The 17th key brings the index in, and a removal that leaves 16 drops it again.
constexpr size_t kLargestScannedRecord = 16;

// Lets the index be searched with a string_view, without building a string for each lookup.
struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
};

}  // namespace

struct ExpandoObject::Index : std::unordered_map<std::string, size_t, KeyHash, std::equal_to<>> {};

// Defined here and not in the header, because the unique_ptr member needs the complete Index to
// destroy it.
ExpandoObject::ExpandoObject() = default;
ExpandoObject::~ExpandoObject() = default;

ExpandoObject::ExpandoObject(const ExpandoObject& other) : _entries(other._entries) {
    RebuildIndex();
}

// One past the last entry for an absent key.
size_t ExpandoObject::PositionOf(std::string_view key) const {
    // A failed scan ends at end(), whose offset is the size, the same answer as the index gives
    // below.
    if (!_index) return std::ranges::find(_entries, key, &Entry::first) - _entries.begin();
    const auto found = _index->find(key);
    return found == _index->end() ? _entries.size() : found->second;
}

void ExpandoObject::RebuildIndex() {
    _index.reset();
    if (_entries.size() <= kLargestScannedRecord) return;
    _index = std::make_unique<Index>();
    for (size_t i = 0; i < _entries.size(); ++i) _index->emplace(_entries[i].first, i);
}

const Value* ExpandoObject::Find(std::string_view key) const {
    const size_t position = PositionOf(key);
    return position < _entries.size() ? &_entries[position].second : nullptr;
}

const Value& ExpandoObject::Get(std::string_view key) const {
    // One shared null value, so that the returned reference outlives the call.
    static const Value kAbsent;
    const Value* value = Find(key);
    return value ? *value : kAbsent;
}

Record ExpandoObject::GetRecord(std::string_view key) const {
    return Get(key).AsRecord();
}

List ExpandoObject::GetList(std::string_view key) const {
    return Get(key).AsList();
}

void ExpandoObject::Set(std::string_view key, Value value) {
    const size_t position = PositionOf(key);
    if (position < _entries.size()) {
        _entries[position].second = std::move(value);
        return;
    }
    _entries.emplace_back(std::string(key), std::move(value));
    // For a new key, position was the old size and so is the index of the entry just added.
    // Without an index, RebuildIndex returns at once until the record has outgrown scanning.
    if (_index) {
        _index->emplace(_entries.back().first, position);
    } else {
        RebuildIndex();
    }
}

void ExpandoObject::Add(std::string_view key, Value value) {
    if (ContainsKey(key)) throw std::invalid_argument(fmt::format("The record already has the key {}", key));
    Set(key, std::move(value));
}

bool ExpandoObject::Remove(std::string_view key) {
    const size_t position = PositionOf(key);
    if (position == _entries.size()) return false;
    _entries.erase(_entries.begin() + static_cast<ptrdiff_t>(position));
    // Erasing moves each later entry down by one, so the stored positions no longer hold. This
    // makes a removal linear in the size of the record.
    RebuildIndex();
    return true;
}

void ExpandoObject::Clear() {
    _entries.clear();
    _index.reset();
}

void ExpandoObject::Dispose() {
    // Over a copy, because an object may change this record while it is being disposed.
    for (const Value& value : Values()) {
        // Nested records are shared, so other holders see them emptied too. The recursion ends
        // because records form trees.
        if (const Record record = value.AsRecord()) record->Dispose();
        if (const auto object = value.AsObject<ValueObject>()) object->Dispose();
    }
    Clear();
}

std::vector<std::string> ExpandoObject::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_entries.size());
    for (const auto& [key, value] : _entries) keys.push_back(key);
    return keys;
}

std::vector<Value> ExpandoObject::Values() const {
    std::vector<Value> values;
    values.reserve(_entries.size());
    for (const auto& [key, value] : _entries) values.push_back(value);
    return values;
}

template <typename T>
bool ExpandoObject::TryGetValue(std::string_view key, T& result) const {
    const Value* value = Find(key);
    if (!value) return false;
    if constexpr (std::same_as<T, Value>) {
        result = *value;
    } else {
        // True for std::string and for std::optional<std::string>. A stored null counts as success
        // for both, and T() turns it into "" for the first and into an empty optional for the
        // second.
        constexpr bool kIsText = std::assignable_from<T&, std::string>;
        if (kIsText && value->IsNull()) {
            result = T();
            return true;
        }
        auto converted = value->To<std::conditional_t<kIsText, std::string, T>>();
        // Nothing has been written to the result yet, so a caller's default survives a failed
        // conversion.
        if (!converted) return false;
        result = std::move(*converted);
    }
    return true;
}

// The template's body is visible only here, so each type that callers use needs a line in this
// list; another one would fail to link.
template bool ExpandoObject::TryGetValue(std::string_view, bool&) const;
template bool ExpandoObject::TryGetValue(std::string_view, int&) const;
template bool ExpandoObject::TryGetValue(std::string_view, int64_t&) const;
template bool ExpandoObject::TryGetValue(std::string_view, float&) const;
template bool ExpandoObject::TryGetValue(std::string_view, double&) const;
template bool ExpandoObject::TryGetValue(std::string_view, std::string&) const;
template bool ExpandoObject::TryGetValue(std::string_view, std::optional<std::string>&) const;
template bool ExpandoObject::TryGetValue(std::string_view, Value&) const;

std::string ExpandoObject::SafeGetString(std::string_view key, std::string_view defaultValue) const {
    const Value* value = Find(key);
    return value ? value->ToString() : std::string(defaultValue);
}

bool ExpandoObject::ContentEquals(const Record& first, const Record& second) {
    // Compares the pointers, which also makes two null records equal.
    if (first == second) return true;
    if (!first || !second || first->Count() != second->Count()) return false;
    // One direction is enough: with equal counts and unique keys, a key that only the second has
    // means that one of the first is missing there. For a, b against a, c the test fails at b.
    return std::ranges::all_of(*first, [&](const Entry& entry) {
        const Value* other = second->Find(entry.first);
        return other && *other == entry.second;
    });
}

Record ExpandoObject::FromJSONString(std::string_view input, bool strict) {
    const JSONDecoder decoder(input, strict);
    const Value& top = decoder.getValue();
    // A null passes this test and comes out as a null pointer below.
    if (!top.IsNull() && !top.Is<Record>()) throw DataError("Type mismatch: the JSON text is not an object");
    return top.AsRecord();
}

Record MakeRecord(std::initializer_list<ExpandoObject::Entry> entries) {
    auto record = std::make_shared<ExpandoObject>();
    // Goes through Set, so a repeated key does not throw: it keeps its first place and takes the
    // last value.
    for (const auto& [key, value] : entries) record->Set(key, value);
    return record;
}

}  // namespace pipfort
