// Crediting purchases from the sandbox store, each exactly once.
#include <algorithm>

#include "platform/sandbox_purchase_token.h"
#include "server/auth/secrets.h"
#include "server/core/refusal.h"
#include "server/core/request.h"
#include "server/game/allowances.h"
#include "server/game/belongings.h"
#include "server/game/operations.h"
#include "server/storage/database.h"
#include "server/storage/player.h"
#include "server/tables/tables.h"

namespace pipfort::server {
namespace {

// The product must be in the table, which NotifyPurchase checks first, as at throws for an unknown
// one.
void GiveProduct(Context& context, Player& player, const std::string& productId) {
    Credit(player.hardMoney, context.tables.gemsOfProduct.at(productId));
    if (productId == "dice.vip") player.pvpVipMode = true;
    if (productId == "dice.vip_pve") {
        player.pveVipMode = true;
        // The VIP flag is set first because the limit is worked out from the player. Taking the
        // larger number means that a player with 12 keys and a limit of 10 keeps all 12.
        player.pveKeys = std::max(player.pveKeys, PveKeyLimit(player));
    }
    ++player.numPayments;
}

void NotifyPurchase(Context& context, Player& player, Request& request) {
    request.Echo("token");
    request.Echo("itemID");
    const std::string& token = request.Text("token");
    const std::string& productId = request.Text("itemID");
    Require(context.tables.gemsOfProduct.contains(productId), "noSuchItem");
    // With a real store, this is where the store would be asked.
    Require(platform::IsSandboxPurchaseTokenFor(token, productId), "invalidPurchase");

    // The table stores the hash in place of the token, and a repeated notice is recognised by it.
    const std::string hash = HashSecret(token);
    Require(!context.database.QueryOne("SELECT 1 FROM payments WHERE token_hash = ?", {hash}),
            "transactionExists");
    // The hash is the primary key, so the table itself can't hold the same purchase twice. The
    // values follow the column order of the CREATE TABLE statement below.
    context.database.Execute("INSERT INTO payments VALUES (?, ?, ?)", {hash, player.id, productId});
    GiveProduct(context, player, productId);
}

}  // namespace

void AddPaymentOperations(PlayerOperations& operations, Database& database) {
    // The table has to exist before the first purchase is looked up. On later starts the statement
    // leaves it as it is.
    database.Execute(
        "CREATE TABLE IF NOT EXISTS payments (token_hash TEXT PRIMARY KEY, user_id INTEGER NOT NULL, "
        "product TEXT NOT NULL)");
    operations.On("kit/payment/google.notify", NotifyPurchase);
}

}  // namespace pipfort::server
