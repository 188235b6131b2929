#include "data/pack_array.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/data_error.h"

namespace pipfort {
namespace {

void CheckPosition(int index, int limit) {
    if (index < 0 || index >= limit) throw DataError(fmt::format("The array has no position {}.", index));
}

}  // namespace

PackArray::PackArray() : PackArray(Elements()) {}
PackArray::PackArray(Elements elements) : PackArray(std::make_shared<Elements>(std::move(elements))) {}
PackArray::PackArray(std::shared_ptr<Elements> shared) : PackValue(Holding(std::move(shared))) {}

PackValue::Elements& PackArray::Collection() const {
    return *std::get<std::shared_ptr<Elements>>(Held());
}

PackValue& PackArray::At(int index) const {
    CheckPosition(index, Count());
    return Collection()[index];
}

int PackArray::IndexOf(const PackValue& element) const {
    const auto found = std::find(begin(), end(), element);
    return found == end() ? -1 : static_cast<int>(found - begin());
}

void PackArray::CopyTo(std::span<PackValue> target, size_t offset) const {
    if (offset > target.size() || target.size() - offset < Collection().size())
        throw DataError("The target has no room for the array.");
    std::copy(begin(), end(), target.subspan(offset).begin());
}

void PackArray::Add(PackValue element) {
    Collection().push_back(std::move(element));
}

void PackArray::Insert(int index, PackValue element) {
    CheckPosition(index, Count() + 1);
    Collection().insert(begin() + index, std::move(element));
}

void PackArray::RemoveAt(int index) {
    CheckPosition(index, Count());
    Collection().erase(begin() + index);
}

bool PackArray::Remove(const PackValue& element) {
    const int index = IndexOf(element);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
}

}  // namespace pipfort
