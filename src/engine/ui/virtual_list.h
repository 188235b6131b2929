// A long vertical list on a ScrollWidget that keeps only enough row views to cover its window.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/scroll_view.h"

namespace pipfort {

class VirtualList : public Component {
public:
    using Component::Component;

    // Starts over at the top with this many rows, and fills those in view. Set the three fields first.
    void InitData(int rowCount);
    // Brings a row to the middle of the window, as near as the ends allow.
    void MoveToIndex(int index);
    int RowCount() const { return static_cast<int>(_rowEnds.size()); }
    // The number of row views it keeps.
    int FillCount() const { return static_cast<int>(_rows.size()); }
    // The row view that shows this row now, or null.
    Object* ShownRow(int index) const;

    // A row is centred in its place, so its root is unanchored and has a size of its own.
    Template rowTemplate;
    std::function<void(int index, Object& row)> fill;
    std::function<int(int index)> height;

private:
    struct Row {
        Ref<Object> object;
        int index = -1;
    };

    void Update() override;
    void FitWindow();
    void ShowRows();
    float RowCenter(int index) const;

    Ref<ScrollView> _scrollView;
    std::vector<float> _rowEnds;
    std::vector<Row> _rows;
    float _lowestHeight = 1;
    Vec2 _windowSize;
};

}  // namespace pipfort
