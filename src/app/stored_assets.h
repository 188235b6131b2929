// The lists of pictures, colours and templates that code looks up by id. Each is made at its first use.
#pragma once

#include <string_view>
#include <vector>

#include "battle/dice/dice_type.h"
#include "engine/scene/object.h"
#include "engine/ui/sprite.h"

namespace pipfort {

struct AvatarStorageSO {
    static const std::vector<Sprite>& Avatars();
    // Avatar ids count from 1. Players set their own, so any other id gives the first picture.
    static const Sprite& ForAvatarId(int avatarID);
};

struct LevelIconsStorageSO {
    static const std::vector<Sprite>& LevelIcons();
    // Levels count from 1; one outside the list gives the nearest medal.
    static const Sprite& ForLevel(int level);
};

struct BossIconsStorageSO {
    static const std::vector<Sprite>& BossIcons();
};

struct DiceEffectIconsStorageSO {
    static const std::vector<Sprite>& DiceEffectIcons();
    // By the icon name of the dice-type table; an empty sprite when there is none.
    static Sprite ForName(std::string_view name);
};

struct DiceTemplate {
    DiceType diceType;
    Color color;
    Template recipe;  // Named after the type.
};

struct DiceStorageSO {
    static const std::vector<DiceTemplate>& DiceTemplates();
    static const DiceTemplate* ForType(DiceType type);
};

struct DiceSkillStorageSO {
    static const std::vector<Template>& DiceSkillTemplates();
    static const Template* ForName(std::string_view name);
};

}  // namespace pipfort
