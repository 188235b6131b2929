/*
 * Fetches the game variables and keeps them in the module.
 */
#include "api/modules/parlo_api_module_vars.h"

#include "api/modules/operation.h"

namespace pipfort {

bool ParloApiModuleVars::GetAll(GetAllCallback callback) {
    // The handler writes to _values through this, so WhileAlive has to guard it.
    return Operation::OnSession(_api, "kit/vars.getAll")
        .SendAndHandle(WhileAlive([this, callback = std::move(callback)](const Reply& reply) {
            std::vector<GameVariable> variables;
            for (const Value& element : reply.Read<std::vector<Value>>("data")) {
                variables.push_back(ReadExact<GameVariable>(element, "data"));
                // Stored one by one, before the next element is read.
                _values.Store(variables.back());
            }
            // Gets the variables of this reply, not all of the stored ones.
            if (callback) callback(reply.Read<std::string>("errorCode"), variables);
        }));
}

}  // namespace pipfort
