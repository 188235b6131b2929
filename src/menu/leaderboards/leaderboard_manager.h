// The leaderboard page: a tab and a list for each board, and a button that jumps between the player's own
// row and the top. LeaderboardService fills the rows.
#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/virtual_list.h"

namespace pipfort {

class LeaderboardManager final : public Component {
public:
    explicit LeaderboardManager(Object& owner);

    // `index` is the player's own row, or -1; `rating` is the player's score there.
    void InitPvP(int count, int index, const std::string& rating);
    void InitPvE(int count, int index, const std::string& rating);
    void LbButton(bool isPvP);
    // Turns the jump button the other way round, and with `isMove` makes the jump first.
    void SwitchButton(bool isMove);
    // These keep the jump button in step with what the list has scrolled to.
    void OnPLayerItemFilled();
    void OnTopUserItemFilled();

    const Ref<VirtualList> lbScrollPvP;
    const Ref<VirtualList> lbScrollPvE;

private:
    void OnStart() override;
    VirtualList& BindList(const char* name, Template row);
    VirtualList& ShownList() const { return _isPvP ? *lbScrollPvP : *lbScrollPvE; }
    int OwnIndex() const { return _isPvP ? _indexPvP : _indexPvE; }
    void RefreshExtras();
    Routine MoveToPlayerSoon();

    Ref<Button> _button = Find<Button>("JumpButton");
    Ref<Text> _ratingText = Find<Text>("JumpText");
    Ref<Object> _arrowUp = Find("ArrowUp");
    Ref<Object> _arrowDown = Find("ArrowDown");
    Ref<Button> _buttonPvP = Find<Button>("PvPTab");
    Ref<Button> _buttonPvE = Find<Button>("PvETab");
    Ref<Object> _emptyNote = Find("EmptyNote");
    int _indexPvP = -1;
    int _indexPvE = -1;
    // The list stands at the player's row, and the button offers the top.
    bool _onPlayer = false;
    bool _isPvP = true;
};

}  // namespace pipfort
