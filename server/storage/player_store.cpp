/*
 * Keeps each player as one JSON text, with a separate table of scores for the rankings. Save
 * writes both in one transaction, so they cannot drift apart, and Update wraps a load, a change
 * and a save in another that Save joins. Best and PlaceOf read the scores and must break ties
 * alike, by the lower user id.
 */
#include "server/storage/player_store.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "server/core/refusal.h"
#include "server/storage/database.h"
#include "server/tables/tables.h"

namespace pipfort::server {

// A field that a stored player lacks keeps its default, so adding one needs no migration.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OwnedDice, level, cards)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MarketOffer, id, type, itemID, amount, currency, price,
                                                isBought)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(
    Player, id, name, registeredAt, lastLoginAt, avatarID, facebook, avatarURL, socialRewardTaken, softMoney,
    hardMoney, numPayments, pvpVipMode, pveVipMode, dice, decks, deckID, criticalDamage, rating, ratingRecord,
    ratingLevel, gameCount, gameWinCount, winStreak, lossStreak, pvpMaxWave, levelRewards, levelVipRewards,
    pveMaxWave, pvePartnerId, pveCards, pveKeys, pveKeysAds, pveKeysRefillAt, pveKeysAdsRefillAt,
    lossChestOffered, lossChestsLeft, lossChestsRefillAt, dailyBonusDay, dailyBonusDueAt, market,
    marketRefreshAt, blackMarketAdCount, blackMarketBuyCount)

namespace {

Player Parse(const Database::Row& row) {
    return nlohmann::json::parse(row.Text(0)).get<Player>();
}

// No score means no place in the ranking. A newcomer with no games and rating 0 is left out, while
// a player who has played and stands at 0 is ranked.
std::optional<int> ScoreOf(const Player& player, Ranking ranking) {
    switch (ranking) {
        case Ranking::Rating:
            if (player.gameCount > 0 || player.rating > 0) return player.rating;
            break;
        case Ranking::PveWave:
            if (player.pveMaxWave > 0) return player.pveMaxWave;
            break;
    }
    return std::nullopt;
}

}  // namespace

PlayerStore::PlayerStore(Database& database, const Tables& tables) : _database(database), _tables(tables) {
    // The REPLACE statements in Save name no columns, so they depend on the column order of both
    // tables.
    _database.Execute("CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, state TEXT NOT NULL)");
    _database.Execute(
        "CREATE TABLE IF NOT EXISTS scores (ranking INTEGER NOT NULL, user_id INTEGER NOT NULL, "
        "score INTEGER NOT NULL, PRIMARY KEY (ranking, user_id))");
    // Matches the order that Best asks for, so the top rows can be read without sorting the whole
    // ranking.
    _database.Execute("CREATE INDEX IF NOT EXISTS scores_in_order ON scores (ranking, score DESC, user_id)");
}

std::optional<Player> PlayerStore::Find(int userId) {
    const auto row = _database.QueryOne("SELECT state FROM players WHERE id = ?", {userId});
    if (!row) return std::nullopt;
    return Parse(*row);
}

Player PlayerStore::Load(int userId) {
    std::optional<Player> player = Find(userId);
    Require(player.has_value(), "userNotFound");
    return *std::move(player);
}

void PlayerStore::Save(Player& player) {
    // Both derived fields are set in the caller's object too. The record only rises: with a record
    // of 150, a rating of 120 leaves it at 150 and one of 180 makes it 180.
    player.ratingLevel = _tables.RatingLevelOf(player.rating);
    player.ratingRecord = std::max(player.ratingRecord, player.rating);

    _database.Transact([&] {
        _database.Execute("REPLACE INTO players VALUES (?, ?)", {player.id, nlohmann::json(player).dump()});
        for (const Ranking ranking : {Ranking::Rating, Ranking::PveWave}) {
            // The enum's number is what the table stores, so renumbering Ranking would attach old
            // scores to the wrong ranking.
            const int key = static_cast<int>(ranking);
            if (const std::optional<int> score = ScoreOf(player, ranking)) {
                _database.Execute("REPLACE INTO scores VALUES (?, ?, ?)", {key, player.id, *score});
            } else {
                // Removes the row of a player who no longer qualifies, which would otherwise stay
                // in the ranking.
                _database.Execute("DELETE FROM scores WHERE ranking = ? AND user_id = ?", {key, player.id});
            }
        }
    });
}

Player PlayerStore::Update(int userId, const std::function<void(Player&)>& change) {
    Player player;
    // Loading inside the transaction keeps other writers out between the read and the save. If the
    // change throws, nothing is stored.
    _database.Transact([&] {
        const Player before = Load(userId);
        player = before;
        change(player);
        // An unchanged player costs no write. Otherwise Save also refreshes the derived fields in
        // the copy returned.
        if (player != before) Save(player);
    });
    return player;
}

std::vector<Player> PlayerStore::Best(Ranking ranking, int count) {
    const auto rows = _database.Query(
        "SELECT state FROM scores JOIN players ON id = user_id WHERE ranking = ? "
        "ORDER BY score DESC, user_id LIMIT ?",
        {static_cast<int>(ranking), count});
    std::vector<Player> best;
    std::ranges::transform(rows, std::back_inserter(best), Parse);
    return best;
}

std::optional<int> PlayerStore::PlaceOf(Ranking ranking, int userId) {
    // Counts the scores at or ahead of the user's own, itself included. With user 3 on 50 and
    // users 1 and 2 on 40, user 1 is second and user 2 third.
    const auto row = _database.QueryOne(
        "SELECT COUNT(*) FROM scores AS own JOIN scores AS other USING (ranking) "
        "WHERE ranking = ? AND own.user_id = ? "
        "AND (other.score > own.score OR (other.score = own.score AND other.user_id <= own.user_id))",
        {static_cast<int>(ranking), userId});
    // COUNT gives a row even when nothing matches, so the row needs no check. Zero means that the
    // user has no score, since an existing one counts itself.
    if (row->Int(0) == 0) return std::nullopt;
    return row->Int(0);
}

}  // namespace pipfort::server
