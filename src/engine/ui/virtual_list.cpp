/*
 * Keeps the running bottom edge of each row, so heights may differ, and moves a small ring of row
 * views over the rows in view. InitData sums the heights, FitWindow sizes the content and grows
 * the ring, also after a resize, and ShowRows runs on each scroll to refill the views whose row
 * changed.
 */
#include "engine/ui/virtual_list.h"

#include <algorithm>
#include <limits>

namespace pipfort {

void VirtualList::InitData(int rowCount) {
    if (!_scrollView) {
        _scrollView = Owner().GetOrAdd<ScrollView>();
        _scrollView->scrolled.Subscribe(this, &VirtualList::ShowRows);
    }
    _rowEnds.clear();
    _lowestHeight = std::numeric_limits<float>::max();
    float end = 0;
    for (int index = 0; index < rowCount; ++index) {
        // At least 1, as FitWindow divides by the lowest height.
        const auto rowHeight = static_cast<float>(std::max(height(index), 1));
        _lowestHeight = std::min(_lowestHeight, rowHeight);
        _rowEnds.push_back(end += rowHeight);
    }
    Object::LayOutNow();
    FitWindow();
    _scrollView->SetVerticalNormalizedPosition(1);
}

void VirtualList::MoveToIndex(int index) {
    if (_rowEnds.empty()) return;
    const float top = RowCenter(std::clamp(index, 0, RowCount() - 1)) - _windowSize.y / 2;
    _scrollView->StopMovement();
    _scrollView->SetContentPosition({0, std::max(std::min(top, _rowEnds.back() - _windowSize.y), 0.0f)});
}

Object* VirtualList::ShownRow(int index) const {
    const auto shown = std::ranges::find(_rows, index, &Row::index);
    return shown != _rows.end() && index < RowCount() ? shown->object.Get() : nullptr;
}

void VirtualList::Update() {
    if (_scrollView && Owner().Size() != _windowSize) FitWindow();
}

void VirtualList::FitWindow() {
    // One row may be cut by the window's top, and one is ready below its bottom.
    constexpr int kSpareRows = 2;
    _windowSize = Owner().Size();
    _scrollView->SetContentSize({_windowSize.x, _rowEnds.empty() ? 0 : _rowEnds.back()});
    const int needed = static_cast<int>(std::ceil(_windowSize.y / _lowestHeight)) + kSpareRows;
    while (FillCount() < needed) {
        _rows.push_back({Object::Instantiate(rowTemplate, &_scrollView->Content(), false)});
    }
    // A larger pool or new data makes the old places stale, so every view must be filled again.
    for (Row& row : _rows) row.index = -1;
    ShowRows();
}

void VirtualList::ShowRows() {
    // A row that ends exactly at the window's top counts as out of view.
    const auto firstEnd = std::ranges::upper_bound(_rowEnds, _scrollView->ContentPosition().y);
    const int first = static_cast<int>(firstEnd - _rowEnds.begin());
    for (int index = first; index < first + FillCount(); ++index) {
        // Row n takes slot n modulo the pool size. With 5 views, going from rows 3-7 to 4-8
        // refills just slot 3, from row 3 to row 8.
        Row& row = _rows[index % FillCount()];
        const bool exists = index < RowCount();
        row.object->SetActive(exists);
        if (std::exchange(row.index, index) == index || !exists) continue;
        // Heights 100 and 50 have centres 50 and 125, which become 25 and -50 from the content's
        // middle.
        row.object->SetLocalPosition({0, _rowEnds.back() / 2 - RowCenter(index)});
        fill(index, *row.object);
    }
}

float VirtualList::RowCenter(int index) const {
    return ((index > 0 ? _rowEnds[index - 1] : 0) + _rowEnds[index]) / 2;
}

}  // namespace pipfort
