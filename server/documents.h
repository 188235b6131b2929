// What the server offers over HTTP: the remote configuration and the static tables.
#pragma once

#include <string>

#include "server/context.h"

namespace pipfort::server {

void AddDocuments(Context& context);

// The JSON text that tells a client its key and the URLs of the server at "host:port".
std::string ClientConfig(const ServerOptions& options, const std::string& host);

}  // namespace pipfort::server
