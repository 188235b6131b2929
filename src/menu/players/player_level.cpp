/*
 * Draws the level's medal and words, and builds the words again from the stored level whenever the
 * language changes.
 */
#include "menu/players/player_level.h"

#include "app/stored_assets.h"
#include "app/text/localization_controller.h"
#include "engine/runtime/localization.h"

namespace pipfort {

PlayerLevel::PlayerLevel(Object& owner) : Component(owner) {
    Localization::Changed().Subscribe(this, &PlayerLevel::ShowWords);
}

void PlayerLevel::Show(int level) {
    // Stored before ShowWords, which reads the field both here and on a change of language.
    _level = level;
    _levelMedal->SetSprite(LevelIconsStorageSO::ForLevel(level));
    ShowWords();
}

void PlayerLevel::ShowWords() {
    _levelText->SetText(fmt::format("{} {}", LocalizationController::GetString("LEVEL"), _level));
}

}  // namespace pipfort
