// The auth server: registering, logging in, and binding identities to accounts.
#pragma once

#include "server/context.h"

namespace pipfort::server {

void AddAuthOperations(Endpoint& auth, Context& context);

// Creates an account with a new player's belongings, and returns its user id.
int RegisterPlayer(Context& context);

}  // namespace pipfort::server
