/*
 * Asks for both leaderboards when the main scene loads and fills their rows as the lists scroll.
 * ShowBoard turns an answer into records and tells LeaderboardManager the count and the own index;
 * the virtual lists then call OnFillItem or OnFillItemPvE for a row and its index. Both pass the
 * player through AsTheProfileHasIt and FillPlayer, which starts the deal of the dice. The index
 * kept in each row prevents needless fills, so RefillOwnRows resets it to repaint rows after a
 * change of profile.
 */
#include "menu/leaderboards/leaderboard_service.h"

#include <algorithm>
#include <array>

#include "api/modules/parlo_api_module_leaderboard.h"
#include "api/parlo_api.h"
#include "api/profile/i_character_service.h"
#include "api/profile/rating_level.h"
#include "api/tables/parlo_tables.h"
#include "app/scenes.h"
#include "app/ui/scroll_rect_ext.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/ui/virtual_list.h"
#include "menu/leaderboards/leaderboard_items.h"
#include "menu/leaderboards/leaderboard_manager.h"
#include "menu/main/main_scene_manager.h"
#include "net/auth/parlo_auth_communicator.h"
#include "services/startup/i_server_service.h"

namespace pipfort {
namespace {

// ShowBoard tells the boards apart by finding these names in the id, so neither may contain the
// other.
constexpr const char* kPvPBoard = "top_rating_points";
constexpr const char* kPvEBoard = "top_pve_wave";
constexpr int kPvPRowHeight = 420;
constexpr int kPvERowHeight = 500;

// Call it only while the main scene is there; the instance is not tested.
LeaderboardManager& Page() {
    return *MainSceneManager::Instance()->menuLeaderboardManager;
}

LeaderboardRecordModel ToModel(const LeaderboardRecord& record) {
    return {record.id, record.place, record.score, record.info, record.customInfo};
}

// Indexed by deckID, so 0 gives deck0 and 2 gives deck2. The lookup goes through at(), which
// throws for any other number.
constexpr std::array kDeckAttributes{&UserAttributes::deck0, &UserAttributes::deck1, &UserAttributes::deck2};

// A record whose player could not be read never counts as own.
bool IsOwn(const LeaderboardRecordModel& record) {
    return record.deserializedInfo && record.deserializedInfo->id == ParloAuthCommunicator::UserID();
}

// On the co-op board the player may also be somebody's partner.
bool ShowsOwnPlayer(const LeaderboardRecordModel& record) {
    return IsOwn(record) || (record.deserializedCustomInfo &&
                             record.deserializedCustomInfo->id == ParloAuthCommunicator::UserID());
}

// A record whose player could not be read keeps its place, without a name or dice.
LeaderboardInfoModel PlayerOf(const LeaderboardRecordModel& record) {
    return record.deserializedInfo.value_or(LeaderboardInfoModel{});
}

// False when the row shows that record already.
bool TakeIndex(ItemList* item, int index) {
    // The new index is stored in the same step. A row at 4 asked for 4 gives false; asked for 5 it
    // gives true and now holds 5. A null item gives false.
    return item && std::exchange(item->index, index) != index;
}

void ShowStanding(ItemList& item, const LeaderboardRecordModel& record) {
    item.ShowStanding(record.place, IsOwn(record));
    if (IsOwn(record)) Page().OnPLayerItemFilled();
    // Relies on the index that TakeIndex has stored. If the own record is also the first, both
    // calls run and this one comes last.
    if (item.index == 0) Page().OnTopUserItemFilled();
}

}  // namespace

LeaderboardService::LeaderboardService(IServerService& serverService, IDiceService& diceService,
                                       ICharacterService& characterService)
    : _serverService(serverService), _diceService(diceService), _characterService(characterService) {
    _subscriptions.Add<EventMessage::OnSceneLoaded>(this, &LeaderboardService::OnSceneLoaded);
    _subscriptions.Add<EventMessage::OnSceneUnloaded>(this, &LeaderboardService::OnSceneUnloaded);
    _subscriptions.Add<EventMessage::OnGetUserInfo>(this, &LeaderboardService::RefillOwnRows);
    _subscriptions.Add<EventMessage::SetAttributes>(this, &LeaderboardService::RefillOwnRows);
    _subscriptions.Add<EventMessage::OnAvatarChanged>(this, &LeaderboardService::RefillOwnRows);
}

void LeaderboardService::OnSceneLoaded(int scene) {
    if (scene != kMainSceneIndex) return;
    LeaderboardManager& page = Page();
    // Set before the boards are requested, so the lists can already fill rows when InitData is
    // called.
    page.lbScrollPvP->fill = WhileAlive([this](int index, Object& row) { OnFillItem(index, row); });
    page.lbScrollPvP->height = [](int) { return kPvPRowHeight; };
    page.lbScrollPvE->fill = WhileAlive([this](int index, Object& row) { OnFillItemPvE(index, row); });
    page.lbScrollPvE->height = [](int) { return kPvERowHeight; };
    // A change of deck tells nobody; the player turns the page to see the boards anyway.
    if (const Ref<ScrollRectExt> pager = MainSceneManager::Instance()->pager) {
        pager->OnPageSwitched.Subscribe(this, [this](int) { RefillOwnRows(); });
    }

    // ShowBoard appends to these, so the records of the last visit must go first.
    _leaderboardPvP.clear();
    _leaderboardPvE.clear();
    // getSelf is true so that the answer also carries the player's own record, which ShowBoard
    // needs when the player is not in the list.
    for (const char* boardID : {kPvPBoard, kPvEBoard}) GetLeaderboard(boardID, 0, 0, true, false, 0);
}

void LeaderboardService::OnSceneUnloaded(int scene) {
    if (scene != kMainSceneIndex) return;
    // The member is emptied before the first Stop, so the loop walks a list that nothing else can
    // change.
    for (const RoutineTaskPtr& routine : std::exchange(_routinesList, {})) routine->Stop();
}

void LeaderboardService::GetLeaderboard(const std::string& boardID, int minPlace, int limit, bool getSelf,
                                        bool getPrev, int entityID) {
    // An answer is for the page that asked: the next one asks for itself.
    const auto onAnswer = [this, boardID, page = Ref(Page())](
                              const std::string& errorCode, const std::string&,
                              const std::vector<LeaderboardRecord>& list, const LeaderboardRecord& self,
                              float, int, int, int) {
        Log::Error("GetLeaderboard");
        if (page && errorCode == kErrorCodeOk) ShowBoard(boardID, list, self);
    };
    _serverService.Api()->Leaderboard().Get(boardID, minPlace, limit, getSelf, getPrev, entityID,
                                            WhileAlive(onAnswer));
}

void LeaderboardService::ShowBoard(const std::string& boardID, const std::vector<LeaderboardRecord>& list,
                                   const LeaderboardRecord& self) {
    // An id that names neither board is dropped.
    const bool isPvP = Contains(boardID, kPvPBoard);
    if (!isPvP && !Contains(boardID, kPvEBoard)) return;

    std::vector<LeaderboardRecordModel>& board = isPvP ? _leaderboardPvP : _leaderboardPvE;
    int ownIndex = -1;
    for (const LeaderboardRecord& record : list) {
        board.push_back(ToModel(record));
        if (IsOwn(board.back())) ownIndex = static_cast<int>(board.size()) - 1;
    }
    // The player is not among the listed records, so the own one goes to the end. With 100 records
    // and the player at place 250, the own index is 100 and the count 101, while the row still
    // shows 250. An empty info means that the answer has no such record.
    if (ownIndex < 0 && !self.info.empty()) {
        ownIndex = static_cast<int>(board.size());
        board.push_back(ToModel(self));
    }

    const auto count = static_cast<int>(board.size());
    // Stays empty when the player has no record on this board.
    const std::string ownScore = ownIndex < 0 ? "" : board[ownIndex].ScoreText();
    if (isPvP) {
        Page().InitPvP(count, ownIndex, ownScore);
    } else {
        Page().InitPvE(count, ownIndex, ownScore);
    }
}

void LeaderboardService::OnFillItem(int index, Object& row) {
    auto* item = row.Get<LeaderboardItem>();
    if (!TakeIndex(item, index)) return;
    const LeaderboardRecordModel& record = _leaderboardPvP.at(index);
    const LeaderboardInfoModel player = AsTheProfileHasIt(PlayerOf(record));

    // A player without an avatarID gets avatar 1.
    item->avatar->Show(player.avatarID.value_or(1), player.avatarURL);
    item->placeText->SetText(std::to_string(record.place));
    // On this board the score is the rating: the whole number picks the level, and the text shows
    // the score itself.
    FillPlayer(*item->user, record.id, player, TruncateToInt(record.score), record.ScoreText());
    ShowStanding(*item, record);
}

void LeaderboardService::OnFillItemPvE(int index, Object& row) {
    auto* item = row.Get<LeaderboardItemPvE>();
    if (!TakeIndex(item, index)) return;
    const LeaderboardRecordModel& record = _leaderboardPvE.at(index);
    const LeaderboardInfoModel player = AsTheProfileHasIt(PlayerOf(record));

    item->ShowResult(record.place, record.ScoreText());
    // The score here is a wave, so the rating comes from the player's own data instead.
    FillPlayer(*item->user1, record.id, player, player.rating, std::to_string(player.rating));
    if (record.deserializedCustomInfo) {
        const LeaderboardInfoModel partner = AsTheProfileHasIt(*record.deserializedCustomInfo);
        // The record has one id, that of the first player, so the partner's id is taken from the
        // partner's text.
        FillPlayer(*item->user2, partner.id, partner, partner.rating, std::to_string(partner.rating));
    } else {
        // A reused row may still show the partner of another record.
        item->user2->Clear();
    }
    ShowStanding(*item, record);
}

void LeaderboardService::FillPlayer(LbUserInfo& view, int userId, const LeaderboardInfoModel& player,
                                    int rating, const std::string& ratingText) {
    // The level is 1 when the table has none for the rating, and also for a rating of 0 or less.
    const int level = RatingLevelOf(rating, _serverService.Tables()->RatingLevels.Items()).value_or(1);
    view.Show(userId, player.name, ratingText, rating > 0 ? level : 1);

    // Scrolling starts a deal with every fill, so finished ones are dropped here and the list
    // holds little more than what unloading the scene has to stop.
    std::erase_if(_routinesList,
                  [](const auto& routine) { return routine->State() == RoutineState::Finished; });
    if (auto routine = view.ShowHand(player, _diceService)) _routinesList.push_back(std::move(routine));
}

// The boards are as the menu found them when it loaded, but the player may have taken a new name, picture or
// deck since. The own row shows what the profile holds now, as does the profile that it opens; its score and
// place change only with a match, after which the menu loads again.
LeaderboardInfoModel LeaderboardService::AsTheProfileHasIt(LeaderboardInfoModel player) const {
    const auto attributes = _characterService.AllAttrs();
    const UserInfoModel& userInfo = _characterService.UserInfo();
    // Other players pass through unchanged, and so does the own one until both the attributes and
    // the profile's name are there.
    if (player.id != ParloAuthCommunicator::UserID() || !attributes || userInfo.name.empty()) return player;

    player.name = userInfo.name;
    player.avatarID = attributes->avatarID;
    player.avatarURL = attributes->avatarURL;
    player.deck = (*attributes).*kDeckAttributes.at(attributes->deckID);
    // The levels must stand in the order of the new deck. For a deck of 3 and 8 where only 3 is
    // owned, at level 5, they become 5 and 0.
    player.deckLevels.clear();
    for (const int diceType : player.deck) {
        const auto owned = std::ranges::find(userInfo.towers, diceType, &TowerItem::itemID);
        player.deckLevels.push_back(owned != userInfo.towers.end() ? owned->level : 0);
    }
    return player;
}

void LeaderboardService::RefillOwnRows() {
    // The profile events also come while the menu is not loaded, and Page needs its manager.
    if (!MainSceneManager::Instance()) return;
    const auto refill = [](VirtualList& list, const std::vector<LeaderboardRecordModel>& board) {
        for (int index = 0; index < std::ssize(board); ++index) {
            // Only rows in view are painted again. One that is scrolled in later reads the profile
            // then, as each fill does.
            Object* row = ShowsOwnPlayer(board[index]) ? list.ShownRow(index) : nullptr;
            if (!row) continue;
            // A row that thinks it shows the record already would not look at it again.
            if (auto* item = row->Get<ItemList>()) item->index = -1;
            list.fill(index, *row);
        }
    };
    refill(*Page().lbScrollPvP, _leaderboardPvP);
    refill(*Page().lbScrollPvE, _leaderboardPvE);
}

}  // namespace pipfort
