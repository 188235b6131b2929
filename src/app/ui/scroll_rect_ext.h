// A scroll view that hands drags across its direction to an enclosing one and, with `useSnap`, is a pager:
// the content's active children become equal pages, and every drag ends on one of them.
#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace pipfort {

class ScrollRectExt : public ScrollView {
public:
    using ScrollView::ScrollView;

    // Page indices are clamped. SetPage jumps, and always raises OnPageSwitched; the others glide.
    void SetPage(int pageIndex);
    void LerpToPage(int pageIndex);
    void NextScreen() { LerpToPage(_currentPage + 1); }
    void PreviousScreen() { LerpToPage(_currentPage - 1); }
    int GetNearestPage() const;
    int CurrentPage() const { return _currentPage; }
    int PageCount() const { return static_cast<int>(_pagePositions.size()); }

    bool IsPaged() const override { return useSnap; }
    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    // Set these before the component starts. Pages are unanchored items with a size of their own.
    bool useSnap = false;
    int startingPage = 0;
    int spacing = 0;
    float fastSwipeThresholdTime = 0.3f;
    int fastSwipeThresholdDistance = 100;
    float decelerationSnapRate = 10;
    Ref<Button> prevButton;
    Ref<Button> nextButton;
    std::vector<Ref<Button>> pageButtons;
    // Mark i's object is active while page i is the nearest.
    std::vector<Ref<Image>> selectedPages;
    Ref<ScrollView> parentScrollRect;

    Event<int> OnPageSwitched;

private:
    void OnStart() override { Execute(); }
    void Update() override;

    void Execute();
    void SetPagePositions();
    void InitPageSelection();
    void SetPageSelection(int pageIndex);
    void BindButtons();
    void Glide();
    int ClampPage(int pageIndex) const { return std::clamp(pageIndex, 0, PageCount() - 1); }

    // The content position that shows each page.
    std::vector<Vec2> _pagePositions;
    int _currentPage = 0;
    int _fastSwipeThresholdMaxLimit = 0;
    bool _pagesAreHorizontal = true;

    bool _lerp = false;
    Vec2 _lerpTo;

    bool _isDragging = false;
    bool _routeToParent = false;
    double _timeStamp = 0;
    Vec2 _startPosition;

    bool _showPageSelection = false;
    int _previousPageSelectionIndex = -1;
};

}  // namespace pipfort
