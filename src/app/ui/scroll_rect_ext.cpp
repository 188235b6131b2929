/*
 * Lays the pages out at start, stores the content position that shows each, and moves between
 * these positions by jump or glide. A drag goes either to the parent or to this view for its whole
 * length, and its end picks a page and starts a glide, which Update carries on frame by frame.
 * With no active pages the position list stays empty, and the page calls do nothing.
 */
#include "app/ui/scroll_rect_ext.h"

#include "app/bus/event_controller.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/runtime/time.h"

namespace pipfort {

void ScrollRectExt::Execute() {
    if (!useSnap) return;
    if (horizontal == vertical) {
        Log::Warning("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
    }
    // With both directions set, or neither, the pages run horizontally.
    _pagesAreHorizontal = horizontal || !vertical;
    _lerp = false;
    SetPagePositions();
    SetPage(startingPage);
    InitPageSelection();
    // SetPage ran before the marks were ready and could not show one, so the first mark is set
    // here.
    SetPageSelection(_currentPage);
    BindButtons();
    Object::LayOutNow();
}

void ScrollRectExt::SetPagePositions() {
    // Children inactive at this moment get no page, even if they are activated later.
    std::vector<Ref<Object>> pages = Content().Children();
    std::erase_if(pages, [](const Ref<Object>& page) { return !page->IsActiveSelf(); });
    if (pages.empty()) return Log::Error("There are none items in content");

    const Vec2 first = pages.front()->Size();
    // The first page's size is used for all of them.
    const int pageSize = TruncateToInt(_pagesAreHorizontal ? first.x : first.y) + spacing;
    const int length = static_cast<int>(pages.size()) * pageSize;
    _fastSwipeThresholdMaxLimit = pageSize;
    Owner().Set(_pagesAreHorizontal ? "contentWidth" : "contentHeight", length);

    // Places count from the content's middle, content positions from its corner.
    const Vec2 forward = _pagesAreHorizontal ? Vec2{1, 0} : Vec2{0, -1};
    const float window = _pagesAreHorizontal ? Owner().Size().x : Owner().Size().y;
    const Vec2 centred = forward * ((window - static_cast<float>(length)) / 2);
    for (const Ref<Object>& page : pages) {
        // Three pages of 700 with spacing 20 give pageSize 720, length 2160 and offsets -720, 0
        // and 720. In a window of 720 the stored positions are then 0, -720 and -1440.
        const int offset = pageSize / 2 + PageCount() * pageSize - length / 2;
        const Vec2 place = forward * static_cast<float>(offset);
        page->SetLocalPosition(place);
        _pagePositions.push_back(centred - place);
    }
}

void ScrollRectExt::BindButtons() {
    if (nextButton) nextButton->clicked.Subscribe(this, &ScrollRectExt::NextScreen);
    if (prevButton) prevButton->clicked.Subscribe(this, &ScrollRectExt::PreviousScreen);
    for (int page = 0; page < std::ssize(pageButtons); ++page) {
        // Captured by value, so each button keeps its own index. One beyond the last page leads to
        // the last page.
        pageButtons[page]->clicked.Subscribe(this, [this, page] { LerpToPage(page); });
    }
}

void ScrollRectExt::SetPage(int pageIndex) {
    // Also guards ClampPage, whose upper bound would be -1 without pages.
    if (_pagePositions.empty()) return;
    _currentPage = ClampPage(pageIndex);
    // A glide left running would carry the content off to the page that it was bound for.
    _lerp = false;
    SetContentPosition(_pagePositions[_currentPage]);
    SetPageSelection(_currentPage);
    OnPageSwitched.Raise(_currentPage);
}

void ScrollRectExt::LerpToPage(int pageIndex) {
    if (_pagePositions.empty()) return;
    const int page = ClampPage(pageIndex);
    _lerpTo = _pagePositions[page];
    _lerp = true;
    // Raised before _currentPage changes, so handlers should use the argument and not
    // CurrentPage().
    if (page != _currentPage) OnPageSwitched.Raise(page);
    // Holds the target while the glide still runs, so two quick calls of NextScreen advance two
    // pages.
    _currentPage = page;
}

// Between two equally near pages the lower index wins.
int ScrollRectExt::GetNearestPage() const {
    if (_pagePositions.empty()) return _currentPage;
    const auto distance = [this](Vec2 position) { return (position - ContentPosition()).SquaredLength(); };
    return static_cast<int>(std::ranges::min_element(_pagePositions, {}, distance) - _pagePositions.begin());
}

void ScrollRectExt::Update() {
    // A pager skips the base update outside a drag and leaves the motion to Glide.
    if (!useSnap || IsDragging()) ScrollView::Update();
    if (_lerp) Glide();
}

void ScrollRectExt::Glide() {
    constexpr float kArrivedSquaredDistance = 0.25f;
    // Covers a share of what is left: at rate 10, a frame of 0.02 s takes a distance of 500 down
    // to 400. The steps keep shrinking, so the last half unit is jumped.
    Vec2 position = Lerp(ContentPosition(), _lerpTo, decelerationSnapRate * Time::Delta());
    if ((position - _lerpTo).SquaredLength() < kArrivedSquaredDistance) {
        position = _lerpTo;
        _lerp = false;
        StopMovement();
    }
    SetContentPosition(position);
    SetPageSelection(GetNearestPage());
}

void ScrollRectExt::InitPageSelection() {
    _showPageSelection = !selectedPages.empty() && std::ssize(selectedPages) == PageCount();
    if (std::ssize(selectedPages) != PageCount()) {
        Log::Warning("Different count of pages and selection icons - will not show page selection");
    }
    // All marks are switched off below, so there is no previous one to clear.
    _previousPageSelectionIndex = -1;
    for (const Ref<Image>& mark : selectedPages) mark->SetActive(false);
}

void ScrollRectExt::SetPageSelection(int pageIndex) {
    if (!_showPageSelection || pageIndex == _previousPageSelectionIndex) return;
    if (_previousPageSelectionIndex >= 0) selectedPages[_previousPageSelectionIndex]->SetActive(false);
    selectedPages[pageIndex]->SetActive(true);
    _previousPageSelectionIndex = pageIndex;
}

void ScrollRectExt::OnPotentialDrag(const PointerEvent& event) {
    // The direction is not known yet, so both views prepare for the drag.
    if (parentScrollRect) parentScrollRect->OnPotentialDrag(event);
    ScrollView::OnPotentialDrag(event);
}

void ScrollRectExt::OnBeginDrag(const PointerEvent& event) {
    EventController::Invoke<EventMessage::OnBeginDrag>(event);
    const float across = std::abs(event.delta.x);
    const float along = std::abs(event.delta.y);
    // A vertical list passes on a drag of 30 across and 10 along; an exact diagonal stays here.
    _routeToParent = (!horizontal && across > along) || (!vertical && along > across);
    if (_routeToParent) {
        if (parentScrollRect) parentScrollRect->OnBeginDrag(event);
        return;
    }
    ScrollView::OnBeginDrag(event);
    _isDragging = false;
    // Otherwise the glide would pull against the finger.
    _lerp = false;
}

void ScrollRectExt::OnDrag(const PointerEvent& event) {
    if (_routeToParent) {
        if (parentScrollRect) parentScrollRect->OnDrag(event);
        return;
    }
    ScrollView::OnDrag(event);
    if (!useSnap) return;
    // The first drag event notes the time and position that OnEndDrag measures from; later ones
    // update the mark.
    if (std::exchange(_isDragging, true)) return SetPageSelection(GetNearestPage());
    _timeStamp = Time::Real();
    _startPosition = ContentPosition();
}

void ScrollRectExt::OnEndDrag(const PointerEvent& event) {
    if (std::exchange(_routeToParent, false)) {
        if (parentScrollRect) parentScrollRect->OnEndDrag(event);
        return;
    }
    ScrollView::OnEndDrag(event);
    if (!useSnap) return;
    const Vec2 moved = ContentPosition() - _startPosition;
    // Positive means towards the next page: content moves left for it in a horizontal pager and up
    // in a vertical one.
    const float distance = _pagesAreHorizontal ? -moved.x : moved.y;
    const bool flick = Time::Real() - _timeStamp < fastSwipeThresholdTime &&
                       std::abs(distance) > static_cast<float>(fastSwipeThresholdDistance) &&
                       std::abs(distance) < static_cast<float>(_fastSwipeThresholdMaxLimit);
    // With the default limits and pages of 720, moving 150 in 0.2 s from page 1 leads to page 2;
    // in 0.4 s it leads to the nearest page. A flick past either end is clamped and glides back.
    LerpToPage(flick ? _currentPage + (distance > 0 ? 1 : -1) : GetNearestPage());
    _isDragging = false;
}

}  // namespace pipfort
