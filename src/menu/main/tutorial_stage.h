// How far a new player has come, as the preferences keep it.
#pragma once

#include "app/prefs.h"

namespace pipfort {

enum class TutorialStage { TrainingMatch = 0, FirstPvP = 1, Done = 2 };

inline TutorialStage CurrentTutorialStage() {
    return static_cast<TutorialStage>(Preferences::GetInt(Prefs::TUTORIAL));
}

inline void FinishTutorial() {
    Preferences::SetInt(Prefs::TUTORIAL, static_cast<int>(TutorialStage::Done));
}

}  // namespace pipfort
