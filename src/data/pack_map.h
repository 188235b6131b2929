// A MessagePack map, in insertion order. It adds no state to PackValue, so it can be passed as one and got
// back with AsMap(). Reading and replacing by key are PackValue's operator[] and Set.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "data/pack_value.h"

namespace pipfort {

class PackMap : public PackValue {
public:
    using Pair = std::pair<PackValue, PackValue>;

    PackMap();

    int Count() const;
    // A null pointer when no key is equal.
    const PackValue* Find(const PackValue& key) const;
    bool ContainsKey(const PackValue& key) const { return Find(key) != nullptr; }
    bool TryGetValue(const PackValue& key, PackValue& value) const;
    Elements Keys() const;
    Elements Values() const;
    // Key and value must both be equal.
    bool Contains(const Pair& pair) const;
    bool IsReadOnly() const { return false; }
    // A target without room for all the pairs is an error.
    void CopyTo(std::span<Pair> target, size_t offset) const;

    // An equal key that is already present is an error.
    void Add(PackValue key, PackValue value);
    void Add(Pair pair) { Add(std::move(pair.first), std::move(pair.second)); }
    bool Remove(const PackValue& key);
    bool Remove(const Pair& pair) { return Contains(pair) && Remove(pair.first); }
    void Clear();

    std::vector<Pair>::const_iterator begin() const;
    std::vector<Pair>::const_iterator end() const;

private:
    friend class PackValue;

    explicit PackMap(std::shared_ptr<Pairs> shared);
    Pairs& Collection() const;
    void Store(const PackValue& key, PackValue value);
};

}  // namespace pipfort
