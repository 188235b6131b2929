// One recipe serves every dice type: the type picks the face, the towers and the skills.
#include <algorithm>

#include "api/json_mapper.h"
#include "app/stored_assets.h"
#include "battle/board/drag_item.h"
#include "battle/dice/dice.h"
#include "battle/dice/dice_info_press.h"
#include "combat/dice_loadout.h"
#include "engine/base/files.h"

namespace pipfort {
namespace {

Template Recipe(DiceType type) {
    // The type is captured by value because the lambda is run after this function has returned.
    const auto addComponents = [type](Object& die) {
        die.Add<relay::NetworkView>();
        die.Add<Dice>(type, false);
        die.Add<DragItem>();
        die.Add<DiceInfoPress>();
        AddDiceSkills(die, type);
    };
    return {std::string(DiceTypeName(type)), "battle/dice/Die", addComponents};
}

// "#rrggbb"
Color ParseColor(const std::string& text) {
    // Drops the "#" and reads the rest as one hexadecimal number; stoul throws if no digit
    // follows.
    return Color::FromRgb(static_cast<unsigned>(std::stoul(text.substr(1), nullptr, 16)));
}

std::vector<DiceTemplate> LoadTemplates() {
    const auto colors = json_mapper::Json::parse(ReadFile(AssetPath("art/dice/colors.json")).value());
    std::vector<DiceTemplate> templates;
    // Starts at 1 to leave out `none`, so the template of type n sits at index n - 1.
    for (int number = 1; number <= kDiceTypeCount; ++number) {
        const auto type = static_cast<DiceType>(number);
        Template recipe = Recipe(type);
        // Braces evaluate from left to right, so recipe.name is read before the recipe is moved
        // away.
        templates.push_back({type, ParseColor(colors.at(recipe.name).get<std::string>()), std::move(recipe)});
    }
    return templates;
}

}  // namespace

const std::vector<DiceTemplate>& DiceStorageSO::DiceTemplates() {
    // Loaded at the first call and kept; if loading throws, the next call tries again.
    static const std::vector<DiceTemplate> templates = LoadTemplates();
    return templates;
}

}  // namespace pipfort
