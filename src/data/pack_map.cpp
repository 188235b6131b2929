#include "data/pack_map.h"

#include <algorithm>
#include <unordered_map>

#include "data/data_error.h"

namespace pipfort {

struct PackValue::Pairs {
    struct KeyHash {
        size_t operator()(const PackValue& key) const { return key.GetHashCode(); }
    };

    std::vector<PackMap::Pair> ordered;
    std::unordered_map<PackValue, size_t, KeyHash> positions;
};

PackMap::PackMap() : PackMap(std::make_shared<Pairs>()) {}
PackMap::PackMap(std::shared_ptr<Pairs> shared) : PackValue(Holding(std::move(shared))) {}

PackValue::Pairs& PackMap::Collection() const {
    return *std::get<std::shared_ptr<Pairs>>(Held());
}

int PackMap::Count() const {
    return static_cast<int>(Collection().ordered.size());
}

std::vector<PackMap::Pair>::const_iterator PackMap::begin() const {
    return Collection().ordered.begin();
}

std::vector<PackMap::Pair>::const_iterator PackMap::end() const {
    return Collection().ordered.end();
}

const PackValue* PackMap::Find(const PackValue& key) const {
    const auto& [ordered, positions] = Collection();
    const auto found = positions.find(key);
    return found == positions.end() ? nullptr : &ordered[found->second].second;
}

bool PackMap::TryGetValue(const PackValue& key, PackValue& value) const {
    const PackValue* found = Find(key);
    if (found) value = *found;
    return found != nullptr;
}

PackValue::Elements PackMap::Keys() const {
    Elements keys;
    for (const auto& [key, value] : *this) keys.push_back(key);
    return keys;
}

PackValue::Elements PackMap::Values() const {
    Elements values;
    for (const auto& [key, value] : *this) values.push_back(value);
    return values;
}

bool PackMap::Contains(const Pair& pair) const {
    const PackValue* found = Find(pair.first);
    return found && *found == pair.second;
}

void PackMap::CopyTo(std::span<Pair> target, size_t offset) const {
    if (offset > target.size() || target.size() - offset < Collection().ordered.size())
        throw DataError("The target has no room for the map.");
    std::copy(begin(), end(), target.subspan(offset).begin());
}

void PackMap::Add(PackValue key, PackValue value) {
    auto& [ordered, positions] = Collection();
    if (!positions.try_emplace(key, ordered.size()).second) throw DataError("The map already has this key.");
    ordered.emplace_back(std::move(key), std::move(value));
}

void PackMap::Store(const PackValue& key, PackValue value) {
    auto& [ordered, positions] = Collection();
    const auto [entry, isNew] = positions.try_emplace(key, ordered.size());
    if (isNew) ordered.emplace_back(key, PackValue());
    ordered[entry->second].second = std::move(value);
}

bool PackMap::Remove(const PackValue& key) {
    auto& [ordered, positions] = Collection();
    const auto removed = positions.extract(key);
    if (!removed) return false;
    ordered.erase(ordered.begin() + static_cast<ptrdiff_t>(removed.mapped()));
    for (auto& [other, position] : positions) {
        if (position > removed.mapped()) --position;
    }
    return true;
}

void PackMap::Clear() {
    Collection() = {};
}

}  // namespace pipfort
