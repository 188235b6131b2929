// A MessagePack array. It adds no state to PackValue, so it can be passed as one and got back with AsArray().
#pragma once

#include <span>

#include "data/pack_value.h"

namespace pipfort {

class PackArray : public PackValue {
public:
    PackArray();
    explicit PackArray(Elements elements);

    int Count() const { return static_cast<int>(Collection().size()); }
    // -1 when no element is equal.
    int IndexOf(const PackValue& element) const;
    bool Contains(const PackValue& element) const { return IndexOf(element) >= 0; }
    bool IsReadOnly() const { return false; }
    // A target without room for all the elements is an error.
    void CopyTo(std::span<PackValue> target, size_t offset) const;

    void Add(PackValue element);
    void Insert(int index, PackValue element);
    void RemoveAt(int index);
    bool Remove(const PackValue& element);
    void Clear() { Collection().clear(); }

    Elements::const_iterator begin() const { return Collection().begin(); }
    Elements::const_iterator end() const { return Collection().end(); }

private:
    friend class PackValue;

    explicit PackArray(std::shared_ptr<Elements> shared);
    Elements& Collection() const;
    PackValue& At(int index) const;
};

}  // namespace pipfort
