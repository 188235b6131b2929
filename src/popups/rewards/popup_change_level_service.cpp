/*
 * Switches on the layout for a rise or a fall and gives it both medals.
 */
#include "popups/rewards/popup_change_level_service.h"

#include "app/stored_assets.h"
#include "engine/ui/image.h"

namespace pipfort {

void PopupChangeLevel::Init(int oldLevel, int newLevel) {
    // Equal levels take the LevelDown layout.
    Object& layout = Find(oldLevel < newLevel ? "LevelUp" : "LevelDown");
    layout.Find("PrevLevel").GetOrAdd<Image>().SetSprite(LevelIconsStorageSO::ForLevel(oldLevel));
    layout.Find("NextLevel").GetOrAdd<Image>().SetSprite(LevelIconsStorageSO::ForLevel(newLevel));
    layout.Set("level", newLevel);
    // Activated last, with its pictures already set.
    layout.SetActive(true);
}

}  // namespace pipfort
