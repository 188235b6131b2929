/*
 * Fills, clears and reuses the player views inside leaderboard rows. Show stores the id and name
 * that a tap later opens as a profile, and ShowHand then deals the dice through IDiceService in a
 * routine that the view keeps, so that a later fill or Clear can stop it.
 */
#include "menu/leaderboards/leaderboard_items.h"

#include "app/common_controller.h"
#include "app/routines/routine_controller.h"
#include "app/stored_assets.h"
#include "app/text/localization_controller.h"
#include "app/text/translit.h"
#include "battle/dice/dice.h"
#include "engine/runtime/localization.h"
#include "engine/ui/button.h"
#include "menu/collection/i_dice_service.h"
#include "menu/leaderboards/leaderboard_record_model.h"
#include "net/auth/parlo_auth_communicator.h"

namespace pipfort {
namespace {

constexpr int kHandSize = 5;

}  // namespace

LbUserInfo::LbUserInfo(Object& owner)
    : Component(owner), _hand(FindSeries<DiceContainer>("Hand", kHandSize)) {
    owner.GetOrAdd<Button>().SetAction(this, &LbUserInfo::OpenProfile);
}

void LbUserInfo::Show(int id, const std::string& name, const std::string& rating, int level) {
    _userId = id;
    // The popup gets this same transliterated name, so row and profile agree.
    _userName = Translit::Transliterate(name);
    _nameText->SetText(_userName);
    _ratingText->SetText(rating);
    _level->Show(level);
    _details->SetActive(true);
}

RoutineTaskPtr LbUserInfo::ShowHand(const LeaderboardInfoModel& player, IDiceService& diceService) {
    // The row may be filled twice before the first deal has begun.
    StopIfAny(_handRoutine);
    // The deal repaints a die in place. One that it has no type for would stay, or take its view with it.
    for (std::size_t i = 0; i < _hand.size(); ++i) {
        // With a deck of three dice, slots 3 and 4 lose their die here. The routine destroys only
        // surplus views that hold a die, so these empty ones stay for the next player.
        if (i < player.deck.size() && DiceStorageSO::ForType(static_cast<DiceType>(player.deck[i]))) continue;
        Destroy(_hand[i]->dice);
        _hand[i]->levelText->SetText("");
    }
    _handRoutine = RoutineController::StartRoutine(
        diceService.SetDiceContainersRoutine(player.deck, _hand, player.deckLevels));
    return _handRoutine;
}

void LbUserInfo::Clear() {
    // A deal that has not begun yet would otherwise put the former player's dice into the cleared
    // place.
    StopIfAny(_handRoutine);
    _userId = 0;
    _userName.clear();
    _details->SetActive(false);
}

void LbUserInfo::OpenProfile() {
    // Clear sets the id to 0, which is what makes the button of an empty place do nothing.
    if (_userId <= 0) return;
    const bool isSelf = _userId == ParloAuthCommunicator::UserID();
    CommonController::ShowPopup<IPopupUserInfoService>({isSelf, _userId, _userName});
}

void ItemList::ShowStanding(int place, bool isOwn) {
    Owner().Set("place", place);
    Owner().Set("own", isOwn);
}

LeaderboardItemPvE::LeaderboardItemPvE(Object& owner) : ItemList(owner) {
    // The line holds a translated word, so it is built again from the kept place and wave when the
    // language changes.
    Localization::Changed().Subscribe(this, &LeaderboardItemPvE::ShowPlaceText);
}

void LeaderboardItemPvE::ShowResult(int place, std::string wave) {
    _place = place;
    _wave = std::move(wave);
    ShowPlaceText();
}

void LeaderboardItemPvE::ShowPlaceText() {
    // Place 3, the word "Wave" and wave "12" give "3 Wave 12". The word is trimmed so that the
    // spaces come only from this pattern.
    placeText->SetText(
        fmt::format("{} {} {}", _place, Trim(LocalizationController::GetString("GAME_WAVE")), _wave));
}

}  // namespace pipfort
