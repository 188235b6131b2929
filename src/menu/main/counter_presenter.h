// The menu's coins, gems, co-op cards and rating, and the level that follows from the rating. It remembers
// what it has shown from one visit to the next, so the gains of a match are counted up on the player's
// return. A count runs out when the player leaves the menu before its end, drawing nothing from then on.
#pragma once

#include <functional>

#include "engine/base/ref.h"

namespace pipfort {

class ICharacterService;
class IPopupService;
class MainSceneManager;
class Particles;
class UserAttributes;

class CounterPresenter final : public Tracked {
public:
    CounterPresenter(ICharacterService& characterService, IPopupService& popupService)
        : _characterService(characterService), _popupService(popupService) {}

    void BeginVisit();
    // The first level of a run is no change of level.
    void NoteFirstLevel();
    // Draws the level's icon while `scene` lives.
    void SetLevel(const Ref<MainSceneManager>& scene, bool playChangeLevelAnim);
    void SetCounters(MainSceneManager& scene, bool isFirstStart);

    // Both since the start of this visit.
    bool IsLevelChangeDecided() const { return _isLevelChangeDecided; }
    bool IsLevelChanged() const { return _isLevelChanged; }

private:
    void CountBalance(int& shown, int UserAttributes::*balance, Particles& effect,
                      const std::function<void(int)>& show);
    void CountRating(MainSceneManager& scene);
    const UserAttributes& Attributes() const;

    ICharacterService& _characterService;
    IPopupService& _popupService;

    int _prevSoftMoney = 0;
    int _prevCards = 0;
    int _prevHardMoney = 0;
    int _prevExp = 0;
    int _prevRatingLevel = 0;
    bool _isLevelChangeDecided = false;
    bool _isLevelChanged = false;
};

}  // namespace pipfort
