// The string-keyed record that carries every server message, table row and configuration. Entries keep the
// order in which their keys first appeared. Records form trees: none may contain itself.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/value.h"

namespace pipfort {

class ExpandoObject {
public:
    using Entry = std::pair<std::string, Value>;

    ExpandoObject();
    // A shallow copy: nested records and lists stay shared.
    ExpandoObject(const ExpandoObject& other);
    ExpandoObject& operator=(const ExpandoObject&) = delete;
    ~ExpandoObject();

    // The null value for an absent key. The reference lasts until the record changes.
    const Value& Get(std::string_view key) const;
    const Value& operator[](std::string_view key) const { return Get(key); }
    // A null pointer for an absent key.
    const Value* Find(std::string_view key) const;
    // A null pointer when the key is absent or holds something else.
    Record GetRecord(std::string_view key) const;
    List GetList(std::string_view key) const;

    // Adds the key, or replaces its value in place.
    void Set(std::string_view key, Value value);
    // Throws std::invalid_argument when the key exists.
    void Add(std::string_view key, Value value);
    bool Remove(std::string_view key);
    void Clear();
    // Disposes nested records and objects, but not those inside lists, and then clears this record.
    void Dispose();

    int Count() const { return static_cast<int>(_entries.size()); }
    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
    std::vector<std::string> Keys() const;
    std::vector<Value> Values() const;
    std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.end(); }

    // Leaves `result` alone when the key is absent or its value does not convert. T is one of the types of
    // Value::To, Value itself, or std::optional<std::string> where a stored null must differ from "".
    template <typename T>
    bool TryGetValue(std::string_view key, T& result) const;

    template <typename T>
    T SafeGetValue(std::string_view key, T defaultValue = T()) const {
        TryGetValue(key, defaultValue);
        return defaultValue;
    }

    // The default is for an absent key only: a stored null gives "".
    std::string SafeGetString(std::string_view key, std::string_view defaultValue = {}) const;

    // The same keys with equal values, in any order. Nested records and lists compare by identity.
    static bool ContentEquals(const Record& first, const Record& second);

    // The dialect that stored profiles are written in: the key "params" becomes "param", and a double quote
    // inside a text is escaped twice.
    std::string ToJSONString() const;
    static std::string ConvertToJSONString(const Value& value);
    static void ConvertToJSONString(const Value& value, std::string& output);
    static std::string EscapeCommas(std::string_view input);

    // A null pointer for the text "null". Throws JSONParseError (data/data_error.h) for bad text, and
    // DataError for a top value that is not an object.
    static Record FromJSONString(std::string_view input, bool strict = true);

private:
    struct Index;

    size_t PositionOf(std::string_view key) const;
    void RebuildIndex();

    std::vector<Entry> _entries;
    std::unique_ptr<Index> _index;  // Only large records have one; scanning a few keys is faster.
};

// MakeRecord({{"id", 7}, {"name", "Ann"}, {"deck", MakeList({1, 2})}})
Record MakeRecord(std::initializer_list<ExpandoObject::Entry> entries = {});

}  // namespace pipfort
