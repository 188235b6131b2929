/*
 * Runs the two boards of the leaderboard page and the button that jumps between the top and the
 * player's own row. InitPvP and InitPvE receive the size of a board and the own index, and
 * LbButton picks the list that ShownList and OwnIndex answer for. _onPlayer is shared by the
 * button and by the callbacks for filled rows, so a tap and a scroll both end in SwitchButton.
 */
#include "menu/leaderboards/leaderboard_manager.h"

#include "app/routines/routine_controller.h"
#include "app/ui/scroll_rect_ext.h"
#include "menu/leaderboards/leaderboard_items.h"
#include "menu/main/main_scene_manager.h"

namespace pipfort {
namespace {

constexpr double kFirstMoveDelay = 0.5;
// The row views that a list keeps beyond those in plain view at its top.
constexpr int kRowsOutOfView = 4;

template <class Item>
Template RowTemplate(const char* view) {
    return {"Row", view, [](Object& row) { row.Add<Item>(); }};
}

}  // namespace

LeaderboardManager::LeaderboardManager(Object& owner)
    : Component(owner),
      lbScrollPvP(BindList("PvPList", RowTemplate<LeaderboardItem>("menu/leaderboards/PvPRow"))),
      lbScrollPvE(BindList("PvEList", RowTemplate<LeaderboardItemPvE>("menu/leaderboards/PvERow"))) {
    _buttonPvP->SetAction(WhileAlive([this] { LbButton(true); }));
    _buttonPvE->SetAction(WhileAlive([this] { LbButton(false); }));
    _button->SetAction(WhileAlive([this] { SwitchButton(true); }));
}

// Runs from the initializer list, before the members declared after the lists exist, so it may use
// nothing of them.
VirtualList& LeaderboardManager::BindList(const char* name, Template row) {
    Find<ScrollRectExt>(name).parentScrollRect = MainSceneManager::Instance()->pager;
    auto& list = Find<VirtualList>(name);
    list.rowTemplate = std::move(row);
    return list;
}

void LeaderboardManager::OnStart() {
    _ratingText->SetTerm("LEADERBOARDS_BTN_TOP");
}

void LeaderboardManager::InitPvP(int count, int index, const std::string& rating) {
    Owner().Set("ownRating", rating);
    _indexPvP = index;
    LbButton(true);
    lbScrollPvP->InitData(count);
    _buttonPvP->SetActive(true);
    // LbButton made these checks while the list still had its former row count, so they are made
    // again.
    RefreshExtras();
    RoutineController::StartRoutine(MoveToPlayerSoon());
}

// Fills the PvE list but leaves PvP in view; its tab button appears now that there is a board
// behind it.
void LeaderboardManager::InitPvE(int count, int index, const std::string& rating) {
    Owner().Set("ownWave", rating);
    _indexPvE = index;
    lbScrollPvE->InitData(count);
    lbScrollPvP->SetActive(true);
    lbScrollPvE->SetActive(false);
    _buttonPvE->SetActive(true);
}

void LeaderboardManager::LbButton(bool isPvP) {
    _isPvP = isPvP;
    Owner().Set("isPvP", isPvP);
    lbScrollPvP->SetActive(isPvP);
    lbScrollPvE->SetActive(!isPvP);
    // SwitchButton turns this to true at once, so a change of tab lands on the player's own row.
    _onPlayer = false;
    RefreshExtras();
    SwitchButton(true);
}

void LeaderboardManager::RefreshExtras() {
    // With 10 filled rows the limit is 6: an own row at index 5 is in view at the top and needs no
    // button, one at 6 or later does. An index of -1 hides it.
    _button->SetActive(OwnIndex() >= 0 && OwnIndex() >= ShownList().FillCount() - kRowsOutOfView);
    _emptyNote->SetActive(ShownList().RowCount() == 0);
}

void LeaderboardManager::SwitchButton(bool isMove) {
    _onPlayer = !_onPlayer;
    _ratingText->SetTerm(_onPlayer ? "LEADERBOARDS_BTN_TOP" : "LEADERBOARDS_BTN_ME");
    // The rows that the move fills may turn the button again.
    if (isMove) ShownList().MoveToIndex(_onPlayer ? OwnIndex() : 0);
    // Read from _onPlayer after the move, so the arrows also fit a turn that a filled row made in
    // between.
    _arrowUp->SetActive(_onPlayer);
    _arrowDown->SetActive(!_onPlayer);
}

// The list has reached the row by itself, so the button turns without a jump.
void LeaderboardManager::OnPLayerItemFilled() {
    if (!_onPlayer) SwitchButton(false);
}

void LeaderboardManager::OnTopUserItemFilled() {
    if (_onPlayer) SwitchButton(false);
}

Routine LeaderboardManager::MoveToPlayerSoon() {
    co_await WaitSeconds(kFirstMoveDelay);
    // The list is chosen after the wait, so the move goes to the tab that is open by then.
    ShownList().MoveToIndex(OwnIndex());
}

}  // namespace pipfort
