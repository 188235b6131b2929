// Draws the battle page's rating road. It remembers where its sliders stood from one visit to the next, and
// moves them from there.
#pragma once

#include "engine/base/ref.h"

namespace pipfort {

class ICharacterService;
class IServerService;
class MenuBattle;
struct RoadPosition;

class RoadPresenter final : public Tracked {
public:
    RoadPresenter(ICharacterService& characterService, IServerService& serverService)
        : _characterService(characterService), _serverService(serverService) {}

    // The rewards that the match has brought within reach will light up as the rating passes them.
    void NoteMatch() { _afterMatch = true; }
    void Refresh(MenuBattle& page, bool isFirstStart);

private:
    void SetRewards(MenuBattle& page, float record);
    void SetScore(MenuBattle& page, float score, float ratingValue);
    void SetRating(MenuBattle& page, const RoadPosition& position);
    void ShowSliders(MenuBattle& page) const;
    float Record() const;

    ICharacterService& _characterService;
    IServerService& _serverService;

    float _prevRatingValue = 0;
    float _prevRating = 0;
    float _prevScore = 0;
    bool _afterMatch = false;
};

}  // namespace pipfort
