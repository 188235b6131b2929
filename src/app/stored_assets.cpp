// The dice and skill templates are listed beside their components, in battle/ and combat/.
#include "app/stored_assets.h"

#include <algorithm>

#include <fmt/format.h>

namespace pipfort {
namespace {

// Both ends are included: ("mobs", 4, 9) gives six sprites, "mobs/4" to "mobs/9". The list is
// empty when first is above last.
std::vector<Sprite> Numbered(std::string_view folder, int first, int last) {
    std::vector<Sprite> sprites;
    for (int number = first; number <= last; ++number)
        sprites.emplace_back(fmt::format("{}/{}", folder, number));
    return sprites;
}

// The first match wins. The pointer leads into the list itself, so it holds only while that list
// lives unchanged; pass a lasting list, not a temporary.
template <class T, class Key, class Projection>
const T* FindIn(const std::vector<T>& list, const Key& key, Projection projection) {
    const auto found = std::ranges::find(list, key, projection);
    return found != list.end() ? &*found : nullptr;
}

}  // namespace

const std::vector<Sprite>& AvatarStorageSO::Avatars() {
    static const auto avatars = Numbered("avatars", 1, 6);
    return avatars;
}

const Sprite& AvatarStorageSO::ForAvatarId(int avatarID) {
    // Id 6 gives index 5, while 0, -3 and 7 all give index 0. The range is tested before the
    // subtraction, so no outside value reaches the index.
    return Avatars()[avatarID >= 1 && avatarID <= std::ssize(Avatars()) ? avatarID - 1 : 0];
}

const std::vector<Sprite>& LevelIconsStorageSO::LevelIcons() {
    static const auto icons = Numbered("medals", 1, 10);
    return icons;
}

const Sprite& LevelIconsStorageSO::ForLevel(int level) {
    // Level 0 is raised to 1 and gives index 0; level 15 is lowered to 10 and gives index 9.
    return LevelIcons()[std::clamp(level, 1, static_cast<int>(LevelIcons().size())) - 1];
}

const std::vector<Sprite>& BossIconsStorageSO::BossIcons() {
    // Index 0 holds "mobs/4", so a position in this list is not the number in the picture's name.
    static const auto icons = Numbered("mobs", 4, 9);
    return icons;
}

const std::vector<Sprite>& DiceEffectIconsStorageSO::DiceEffectIcons() {
    static const std::vector<Sprite> icons{
        "effects/damage", "effects/speed",  "effects/target",   "effects/radius", "effects/duration",
        "effects/chance", "effects/slow",   "effects/critical", "effects/mana",   "effects/cooldown",
        "effects/count",  "effects/poison", "effects/armor",    "effects/health"};
    return icons;
}

Sprite DiceEffectIconsStorageSO::ForName(std::string_view name) {
    // The key gets the same folder prefix as the entries: "slow" is sought as "effects/slow".
    const Sprite* icon = FindIn(DiceEffectIcons(), fmt::format("effects/{}", name), &Sprite::Name);
    return icon ? *icon : Sprite();
}

const DiceTemplate* DiceStorageSO::ForType(DiceType type) {
    return FindIn(DiceTemplates(), type, &DiceTemplate::diceType);
}

const Template* DiceSkillStorageSO::ForName(std::string_view name) {
    return FindIn(DiceSkillTemplates(), name, &Template::name);
}

}  // namespace pipfort
