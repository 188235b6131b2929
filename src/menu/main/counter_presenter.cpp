/*
 * Moves the menu's numbers from what was last shown to what the player has now. SetCounters starts
 * a count for each balance and one for the rating; a count changes a _prev member by reference and
 * redraws through a callback tied to the scene's life. When a rating count ends it calls SetLevel,
 * which announces a new level. The attributes must have arrived before a count or a level is set,
 * as they are dereferenced without a test.
 */
#include "menu/main/counter_presenter.h"

#include "api/profile/i_character_service.h"
#include "app/stored_assets.h"
#include "engine/ui/image.h"
#include "engine/ui/particles.h"
#include "engine/ui/text.h"
#include "menu/battle_page/menu_battle.h"
#include "menu/main/count_tween.h"
#include "menu/main/main_scene_manager.h"
#include "platform/attribution_events.h"
#include "platform/facility.h"
#include "popups/i_popup_service.h"
#include "services/analytics/analytics_tracker.h"

namespace pipfort {
namespace {

// The rating waits this fixed time, while a balance waits for the duration of its own effect.
constexpr float kRatingDelaySeconds = 1;

void Play(Particles& effect) {
    effect.SetActive(true);
    effect.Play();
}

auto WriteTo(const std::vector<Ref<Text>>& texts) {
    // The list is captured by copy, as the count calls this long after WriteTo has returned.
    return [texts](int value) {
        for (const Ref<Text>& text : texts) text->SetText(std::to_string(value));
    };
}

}  // namespace

const UserAttributes& CounterPresenter::Attributes() const {
    return *_characterService.AllAttrs();
}

void CounterPresenter::BeginVisit() {
    _isLevelChangeDecided = false;
    _isLevelChanged = false;
}

void CounterPresenter::NoteFirstLevel() {
    // Zero means that no level has been noted yet. Without this step the first SetLevel would
    // compare the level with 0 and take it for a change.
    if (_prevRatingLevel == 0) _prevRatingLevel = Attributes().ratingLevel;
}

void CounterPresenter::SetLevel(const Ref<MainSceneManager>& scene, bool playChangeLevelAnim) {
    const int level = Attributes().ratingLevel;
    const bool isChanged = level != _prevRatingLevel;
    _isLevelChangeDecided = true;
    // Once _prevRatingLevel has moved, a later call finds no difference, so |= keeps the change
    // known for the rest of the visit.
    _isLevelChanged |= isChanged;

    // A call without the animation leaves _prevRatingLevel alone, so the call at the end of the
    // rating count still sees the change: from 4 to 5 it reports "win" and shows both levels.
    if (playChangeLevelAnim && isChanged && level <= std::ssize(LevelIconsStorageSO::LevelIcons())) {
        platform::Get<platform::AttributionEvents>().SendEvent(
            "Progress",
            {{"Level", std::to_string(level)}, {"Status", level < _prevRatingLevel ? "lose" : "win"}});
        _popupService.ShowPopup<IPopupChangeLevelService>({_prevRatingLevel, level});
        _prevRatingLevel = level;
    }
    if (scene) scene->menuBattle->ratingLevelIcon->SetSprite(LevelIconsStorageSO::ForLevel(level));
}

void CounterPresenter::SetCounters(MainSceneManager& scene, bool isFirstStart) {
    const UserAttributes& attributes = Attributes();
    // With 500 coins at launch, the count below compares 500 with 500 and plays nothing. A later
    // return with 550 counts up from 500.
    if (isFirstStart && _prevSoftMoney <= 0 && _prevHardMoney <= 0 && _prevExp <= 0) {
        // What the player already has at launch is no gain, and is shown at once.
        _prevSoftMoney = attributes.softMoney;
        _prevHardMoney = attributes.hardMoney;
        _prevExp = attributes.rating;
        _prevCards = attributes.pveCards;
    }
    CountBalance(_prevCards, &UserAttributes::pveCards, *scene.cardsAnim,
                 scene.WhileAlive([this, &scene](int cards) {
                     scene.menuBattle->PvEChestProgress(cards, _characterService.PvEChestCards());
                 }));
    CountBalance(_prevSoftMoney, &UserAttributes::softMoney, *scene.coinsAnim,
                 scene.WhileAlive(WriteTo(scene.softMoneyTexts)));
    CountBalance(_prevHardMoney, &UserAttributes::hardMoney, *scene.gemsAnim,
                 scene.WhileAlive(WriteTo(scene.hardMoneyTexts)));
    CountRating(scene);

    AnalyticsTracker::SetUserProperty(AnalyticsTracker::PROPERTY_SOFT_MONEY, attributes.softMoney);
    AnalyticsTracker::SetUserProperty(AnalyticsTracker::PROPERTY_HARD_MONEY, attributes.hardMoney);
}

// A loss shows at once; a gain is counted when its particles have reached the counter.
void CounterPresenter::CountBalance(int& shown, int UserAttributes::*balance, Particles& effect,
                                    const std::function<void(int)>& show) {
    const auto draw = [&shown, show] { show(shown); };
    // Also at the end of a count, as the player may have spent some of the gain meanwhile.
    const auto dropToBalance = [this, &shown, balance, draw] {
        shown = std::min(shown, Attributes().*balance);
        draw();
    };
    // Shown 100 with a balance of 60 becomes 60 here, and nothing is left to count. With a balance
    // of 150 it stays at 100 and counts up; if 20 are spent meanwhile, it still reaches 150 and
    // then drops to 130.
    dropToBalance();
    if (shown == Attributes().*balance) return;

    Play(effect);
    CountTo(shown, Attributes().*balance, draw)
        .OwnedBy(this)
        .SetDelay(effect.Duration())
        .OnComplete(dropToBalance);
}

void CounterPresenter::CountRating(MainSceneManager& scene) {
    auto draw =
        scene.WhileAlive([this, &scene] { scene.menuBattle->ratingText->SetText(std::to_string(_prevExp)); });
    // Unlike a balance, the rating is counted in both directions, so it is not lowered to the
    // target first.
    const int target = Attributes().rating;
    draw();
    if (_prevExp == target) return;

    Play(_prevExp < target ? *scene.expAnim : *scene.expLoseAnim);
    // The level is announced only when the number has arrived. By then the menu may be gone, and
    // the Ref lets SetLevel notice that and leave the icon alone.
    CountTo(_prevExp, target, draw)
        .OwnedBy(this)
        .SetDelay(kRatingDelaySeconds)
        .OnComplete([this, scene = Ref<MainSceneManager>(scene)] { SetLevel(scene, true); });
}

}  // namespace pipfort
