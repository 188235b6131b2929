/*
 * Builds the cells of the rating road once for a page, fills them from the reward table and moves
 * the sliders from where they last stood to the player's present rating. The _prev fields hold
 * what the sliders show at the moment: the counts run on them, and ShowSliders copies them to the
 * page. A first start sets these fields outright, while later refreshes count towards the new
 * place.
 */
#include "menu/road/road_presenter.h"

#include <fmt/format.h>

#include "api/profile/i_character_service.h"
#include "api/tables/parlo_tables.h"
#include "app/routines/routine_controller.h"
#include "engine/base/numbers.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "menu/battle_page/menu_battle.h"
#include "menu/main/count_tween.h"
#include "menu/road/items_container.h"
#include "menu/road/road_position.h"
#include "services/startup/i_server_service.h"

namespace pipfort {
namespace {

// The road's content holds its cells, and after them these.
constexpr int kSliderCount = 2;
constexpr float kSliderDelaySeconds = 1;
constexpr float kCenteringDelaySeconds = 0.1f;

// A page that holds nothing but the sliders gives 0, which Refresh takes as a road still to be
// built.
int CellCount(const MenuBattle& page) {
    return page.rewardsRatingProgress->Content().ChildCount() - kSliderCount;
}

void MakeCells(const MenuBattle& page, int count) {
    Object& content = page.rewardsRatingProgress->Content();
    page.rewardsRatingProgress->Owner().Set("steps", count);
    for (int i = 0; i < count; ++i) {
        Object& cell = Object::Instantiate(page.ItemsContainer, &content);
        cell.SetName(fmt::format("RoadCell{}", i));
        // Puts the cell in front of the sliders, because SetRewards looks for cell i at child i.
        cell.SetSiblingIndex(i);
    }
}

// Scrolls the player's place on the road to the left edge of the view, even near an end of the road.
Routine CenteringRoutine(Ref<MenuBattle> page) {
    co_await WaitSeconds(kCenteringDelaySeconds);
    // The page may have gone during the wait.
    if (!page) co_return;
    ScrollView& road = *page->rewardsRatingProgress;
    const ProgressBar& rating = *page->ratingSlider;
    road.HoldContentAt({-road.AlongContent(rating.Owner(), rating.Progress()), road.ContentPosition().y});
}

}  // namespace

float RoadPresenter::Record() const {
    return static_cast<float>(_characterService.AllAttrs()->ratingRecord);
}

// After a match the rewards are first drawn for the old rating, so that SetRating can light up the
// new ones as it counts. The mark left by NoteMatch is used up even on a first start, which draws
// for the record at once.
void RoadPresenter::Refresh(MenuBattle& page, bool isFirstStart) {
    std::vector<int> thresholds;
    for (const auto& row : _serverService.Tables()->RewardsRating.Items()) thresholds.push_back(row->rating);

    const bool isNewRoad = CellCount(page) == 0;
    if (isNewRoad) MakeCells(page, static_cast<int>(thresholds.size()));
    // A match that ended in a reconnect is followed by no count that would light the rewards up.
    SetRewards(page, std::exchange(_afterMatch, false) && !isFirstStart ? _prevRating : Record());

    const auto attributes = _characterService.AllAttrs();
    const RoadPosition record = LocateOnRoad(thresholds, attributes->ratingRecord);
    // The record jumps to its place; only the rating is animated.
    page.recordSlider->SetValue(record.value);
    page.sliderRecordText->SetText(FormatDecimal(record.rating, 0));

    const RoadPosition position = LocateOnRoad(thresholds, attributes->rating);
    // There is no earlier place to move from, so the fields take the present one. A step without
    // length has no score and leaves the old one standing.
    if (isFirstStart) {
        _prevRating = position.rating;
        _prevRatingValue = position.value;
        _prevScore = position.score.value_or(_prevScore);
    } else {
        // SetScore compares the new value with _prevRatingValue, so it goes before SetRating,
        // which starts the count on that field.
        if (position.score) SetScore(page, *position.score, position.value);
        SetRating(page, position);
    }
    ShowSliders(page);
    // Only a road just built is centered; a later refresh of the same page leaves the scroll
    // position alone.
    if (isNewRoad) RoutineController::StartRoutine(CenteringRoutine(page), "CenteringRoutine");
}

void RoadPresenter::SetRewards(MenuBattle& page, float record) {
    const auto tables = _serverService.Tables();
    const auto attributes = _characterService.AllAttrs();
    const auto imageOf = [&](int chestID) {
        const auto chest = tables->Chests.Items().Find(chestID);
        // A chest that is not in the table gets image 0, which RewardContainer::Show raises to the
        // first picture.
        return chest ? chest->imageID : 0;
    };
    for (int i = 0; i < CellCount(page); ++i) {
        // Rows are fetched by numbers from 1, so cell 0 takes row 1.
        const auto& row = tables->RewardsRating.Items().At(i + 1);
        page.rewardsRatingProgress->Content().Child(i).Get<ItemsContainer>()->Init(
            row, attributes->levelRewards, attributes->levelVipRewards, i, imageOf(row.chestID),
            imageOf(row.chestIDVip), record, attributes->pvpVipMode == 1);
    }
}

// A rating that has left its step runs the slider to that end, and in again from the other.
void RoadPresenter::SetScore(MenuBattle& page, float score, float ratingValue) {
    const auto moveTo = [this, &page](float target) {
        return CountTo(_prevScore, target, [this, &page] { ShowSliders(page); }).OwnedBy(&page);
    };
    // The score alone cannot tell the direction, so the value along the whole road decides. Going
    // from 0.8 of one step to 0.3 of the next, the value rises while the score falls: the slider
    // runs from 0.8 to 1, then from 0 to 0.3. However many steps are passed, it wraps at most
    // once.
    const bool roseOut = ratingValue > _prevRatingValue && score < _prevScore;
    const bool fellOut = ratingValue < _prevRatingValue && score > _prevScore;
    if (!roseOut && !fellOut) {
        moveTo(score).SetDelay(kSliderDelaySeconds);
        return;
    }
    const float end = roseOut ? 1 : 0;
    // moveTo is captured by copy, because the callback runs after this method has returned. The
    // second leg follows without a delay.
    moveTo(end).SetDelay(kSliderDelaySeconds).OnComplete([this, moveTo, end, score] {
        _prevScore = 1 - end;
        moveTo(score);
    });
}

void RoadPresenter::SetRating(MenuBattle& page, const RoadPosition& position) {
    CountTo(_prevRatingValue, position.value, [this, &page] { ShowSliders(page); })
        .OwnedBy(&page)
        .SetDelay(kSliderDelaySeconds);

    const auto draw = [this, &page, rating = position.rating] {
        ShowSliders(page);
        // On the way up to a new record the rewards follow the moving rating: counting from 180 to
        // a record of 250, the reward at 200 lights up when the count gets there. In other cases
        // the record decides, so a falling rating darkens nothing.
        const bool isSettingRecord = rating > _prevRating && rating == Record();
        SetRewards(page, isSettingRecord ? _prevRating : Record());
    };
    CountTo(_prevRating, position.rating, draw).OwnedBy(&page).SetDelay(kSliderDelaySeconds);
}

void RoadPresenter::ShowSliders(MenuBattle& page) const {
    page.scoreSlider->SetValue(_prevScore);
    page.ratingSlider->SetValue(_prevRatingValue);
    // The fraction is cut off, so a count at 199.9 still reads 199.
    page.sliderRatingText->SetText(std::to_string(TruncateToInt(_prevRating)));
}

}  // namespace pipfort
