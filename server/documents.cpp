/*
 * Registers the HTTP documents with the gateway at startup. The configuration is built anew for
 * each request, since its URLs depend on the host the client used, whereas the photo and the
 * packed tables are prepared once and held by their handlers.
 */
#include "server/documents.h"

#include <nlohmann/json.hpp>

#include "data/compression.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "server/core/endpoint.h"
#include "server/core/gateway.h"
#include "server/server_options.h"
#include "server/tables/tables.h"

namespace pipfort::server {
namespace {

// Used both for the URL told to clients and for the paths served, which must agree.
constexpr const char* kTablesPath = "/tables/";

// The URLs use the name by which this client came, which holds behind a proxy and on any interface.
std::string RemoteConfig(const ServerOptions& options, const std::string& host) {
    // The inner configuration is a string holding JSON text, not a nested object, so a client
    // parses twice. The host comes from the client and is repaired first because dump() throws on
    // invalid UTF-8.
    const nlohmann::ordered_json config{{"new_parlo_config", ClientConfig(options, RepairUtf8(host))},
                                        {"disabled", options.clientsDisabled}};
    return config.dump();
}

}  // namespace

std::string ClientConfig(const ServerOptions& options, const std::string& host) {
    const nlohmann::ordered_json config{
        {"client_key", options.clientKey},
        {"auth_websocket", "ws://" + host + kAuthPath},
        {"server_websocket", "ws://" + host + kGamePath},
        {"service_websocket", "ws://" + host + kServicePath},
        {"tables_path", nlohmann::ordered_json::array({"http://" + host + kTablesPath})},
    };
    return config.dump();
}

void AddDocuments(Context& context) {
    // The options are held by reference and must outlive the gateway's use of this document.
    context.gateway.Serve("/config.json", "application/json",
                          std::bind_front(RemoteConfig, std::cref(context.options)));

    // Every user of the client's sandbox social network has the same photo.
    context.gateway.Serve("/social/", "image/png",
                          [photo = ReadFile(AssetPath("sandbox/portrait.png")).value_or("")](
                              const std::string&) { return photo; });

    for (const auto& [name, text] : context.tables.files) {
        // A table named "units" is served at "/tables/units.json.gz". Its text is compressed here,
        // so a later change to the table would not show.
        context.gateway.Serve(
            kTablesPath + name + ".json.gz", "application/gzip",
            [packed = std::string(AsText(GzipCompress(text)))](const std::string&) { return packed; });
    }
}

}  // namespace pipfort::server
