// The operations of the main connection that concern one player's own data.
#pragma once

#include <functional>
#include <string>

#include "server/context.h"

namespace pipfort::server {

class Request;
struct Player;

void AddGameOperations(Context& context);

// Registers operations that are handed the asking player, brought up to the present. What they change is
// saved unless they refuse.
class PlayerOperations {
public:
    using Operation = void (*)(Context& context, Player& player, Request& request);

    explicit PlayerOperations(Context& context) : _context(context) {}

    void On(const std::string& type, Operation operation);
    void OnAction(const std::string& actionId, Operation operation);

private:
    std::function<void(Request&)> WithPlayer(Operation operation) const;

    Context& _context;
};

// One for each file of this folder that serves requests.
void AddAttributeOperations(PlayerOperations& operations);
void AddProfileOperations(PlayerOperations& operations);
void AddDeckOperations(PlayerOperations& operations);
void AddRewardOperations(PlayerOperations& operations);
void AddLogicOperations(PlayerOperations& operations);
void AddShopOperations(PlayerOperations& operations);
void AddPaymentOperations(PlayerOperations& operations, Database& database);
void AddMarketOperations(PlayerOperations& operations);
void AddLeaderboardOperations(PlayerOperations& operations);
void AddVariableOperations(PlayerOperations& operations);

}  // namespace pipfort::server
