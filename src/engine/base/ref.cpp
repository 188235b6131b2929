#include "engine/base/ref.h"

namespace pipfort {
namespace {

int teardownDepth = 0;

// What a slot holds above its owner's generation.
constexpr std::uint32_t kDead = 1;
constexpr std::uint32_t kFreed = 2;

std::vector<std::uint32_t>& FreeSlots() {
    static auto* slots = new std::vector<std::uint32_t>;
    return *slots;
}

}  // namespace

void Lifetime::RequireInTeardown() const {
    if (teardownDepth == 0 || !IsSet() || Slots()[_slot] != _generation + kDead) throw DeadHandleError();
}

Tracked::Tracked() {
    auto& slots = Lifetime::Slots();
    if (FreeSlots().empty()) {
        _life._slot = static_cast<std::uint32_t>(slots.size());
        slots.push_back(0);
    } else {
        _life._slot = FreeSlots().back();
        FreeSlots().pop_back();
    }
    _life._generation = ++slots[_life._slot];
}

Tracked::~Tracked() {
    Lifetime::Slots()[_life._slot] = _life._generation + kFreed;
    FreeSlots().push_back(_life._slot);
}

void Tracked::MarkDead() {
    Lifetime::Slots()[_life._slot] = _life._generation + kDead;
}

TeardownScope::TeardownScope() {
    ++teardownDepth;
}

TeardownScope::~TeardownScope() {
    --teardownDepth;
}

}  // namespace pipfort
