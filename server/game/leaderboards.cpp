// The two leaderboards: rating points, and the best co-op wave with the partner who shared it.
#include "server/core/refusal.h"
#include "server/core/request.h"
#include "server/game/operations.h"
#include "server/game/public_profile.h"
#include "server/storage/player_store.h"

namespace pipfort::server {
namespace {

constexpr int kBoardSize = 100;

// An unknown board is refused here, before any ranking is read from the store.
Ranking RankingOf(const std::string& boardId) {
    if (boardId == "top_rating_points") return Ranking::Rating;
    if (boardId == "top_pve_wave") return Ranking::PveWave;
    throw Refusal("noSuchBoard");
}

Record RowOf(Context& context, Ranking ranking, const Player& player, int place) {
    const bool isCoop = ranking == Ranking::PveWave;
    // The rating board needs no second lookup. A partner who can't be found is no error: the row
    // then carries an empty customInfo.
    const std::optional<Player> partner = isCoop ? context.players.Find(player.pvePartnerId) : std::nullopt;
    return MakeRecord({{"id", player.id},
                       {"place", place},
                       {"score", static_cast<float>(isCoop ? player.pveMaxWave : player.rating)},
                       {"info", PublicProfile(player)},
                       {"customInfo", partner ? PublicProfile(*partner) : ""}});
}

void GetBoard(Context& context, Player& player, Request& request) {
    request.Echo("boardID");
    const Ranking ranking = RankingOf(request.Text("boardID"));

    const List list = MakeList();
    int place = 0;
    // Places are counted from 1 in the order the store returns the players, so two players with
    // equal scores still get different places.
    for (const Player& ranked : context.players.Best(ranking, kBoardSize)) {
        list->emplace_back(RowOf(context, ranking, ranked, ++place));
    }
    request.Answer("list", list);

    // The player's own row is sent apart from the list, whether or not they are also among the top
    // 100. Without a place there is no "self" in the answer.
    if (const std::optional<int> ownPlace = context.players.PlaceOf(ranking, player.id)) {
        request.Answer("self", RowOf(context, ranking, player, *ownPlace));
    }
}

}  // namespace

void AddLeaderboardOperations(PlayerOperations& operations) {
    operations.On("kit/leaderboard.get", GetBoard);
}

}  // namespace pipfort::server
