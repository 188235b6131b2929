/*
 * Connects the game operations to the main connection. Those registered through PlayerOperations
 * run inside the store's Update: the player is found by the request's user ID, goes through
 * CatchUp, and only then reaches the operation, which therefore never sees offers of an ended
 * cycle. Login is registered directly and just records the time, without catching up.
 */
#include "server/game/operations.h"

#include "server/core/endpoint.h"
#include "server/core/scheduler.h"
#include "server/game/allowances.h"
#include "server/storage/player_store.h"

namespace pipfort::server {
namespace {

// No timer runs for a player. What came due in the meantime happens at the next request.
void CatchUp(Player& player, std::int64_t now, Request& request) {
    // The old counts are kept so that the client hears of keys only when the refill changed them.
    const int keys = player.pveKeys;
    const int adKeys = player.pveKeysAds;
    RefillAllowances(player, now);
    if (player.pveKeys != keys) request.Notify("user.pveKeys", MakeRecord({{"val", player.pveKeys}}));
    if (player.pveKeysAds != adKeys)
        request.Notify("user.pveKeysAds", MakeRecord({{"val", player.pveKeysAds}}));

    // Offers are dropped here but not redrawn. The end of the cycle stays in the past until
    // Restock moves it, so this runs again on each request until then, which changes nothing
    // further.
    if (now >= player.marketRefreshAt) {
        player.market.clear();
        player.blackMarketAdCount = 0;
        player.blackMarketBuyCount = 0;
    }
}

}  // namespace

void PlayerOperations::On(const std::string& type, Operation operation) {
    _context.game.On(type, WithPlayer(operation));
}

void PlayerOperations::OnAction(const std::string& actionId, Operation operation) {
    _context.game.OnAction("kit/action.self", actionId, WithPlayer(operation));
}

std::function<void(Request&)> PlayerOperations::WithPlayer(Operation operation) const {
    // The context is captured by reference and the operation by value, but not this object:
    // AddGameOperations keeps it as a local, gone by the time a request arrives. The context
    // itself must outlive the registered functions.
    return [&context = _context, operation](Request& request) {
        context.players.Update(request.UserId(), [&](Player& player) {
            CatchUp(player, context.scheduler.UnixTime(), request);
            operation(context, player, request);
        });
    };
}

void AddGameOperations(Context& context) {
    context.game.OnLogin([&context](Request& request) {
        const Player player = context.players.Update(
            request.UserId(), [&](Player& arriving) { arriving.lastLoginAt = context.scheduler.UnixTime(); });
        request.Answer("name", player.name);
    });

    PlayerOperations operations(context);
    // An idle client sends nothing but pings, so their answers must carry the news of refilled keys.
    operations.On("kit/user.ping", [](Context&, Player&, Request&) {});
    AddAttributeOperations(operations);
    AddProfileOperations(operations);
    AddDeckOperations(operations);
    AddRewardOperations(operations);
    AddLogicOperations(operations);
    AddShopOperations(operations);
    AddPaymentOperations(operations, context.database);
    AddMarketOperations(operations);
    AddLeaderboardOperations(operations);
    AddVariableOperations(operations);
}

}  // namespace pipfort::server
