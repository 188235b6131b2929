/*
 * Fills the one configuration object of the process from JSON text or a record and serves it
 * read-only through Instance. Each load goes through Init, which replaces the key, the three
 * socket URLs and the table paths, then rebuilds the app info. Code that reads before the first
 * load sees empty texts and no tables.
 */
#include "net/parlo_config.h"

#include <fmt/format.h>

#include "data/data_error.h"
#include "data/expando_object.h"
#include "platform/device_identity.h"
#include "platform/facility.h"

namespace pipfort {
namespace {

// The reader's own messages may quote the text, and with it the client key.
Record ParseDiscreetly(std::string_view text) {
    try {
        return ExpandoObject::FromJSONString(text);
    } catch (const JSONParseError& failure) {
        throw DataError(
            fmt::format("The server configuration is not valid JSON at position {}", failure.Position()));
    } catch (const DataError&) {
        throw DataError("The server configuration is not a JSON object");
    }
}

}  // namespace

ParloConfig& ParloConfig::Mutable() {
    static ParloConfig instance;
    return instance;
}

const ParloConfig& ParloConfig::Instance() {
    return Mutable();
}

void ParloConfig::InitFromJSON(std::string_view text) {
    // Parsing is complete before Init touches the shared object, so a text that fails to parse
    // changes nothing.
    Init(ParseDiscreetly(text));
}

void ParloConfig::Init(const Record& record) {
    const Record values = record ? record : MakeRecord();
    ParloConfig& config = Mutable();
    config._clientKey = values->SafeGetString("client_key");
    config._authWebsocketUrl = values->SafeGetString("auth_websocket");
    config._serverWebsocketUrl = values->SafeGetString("server_websocket");
    config._serviceWebsocketUrl = values->SafeGetString("service_websocket");

    // Init may run more than once, and without this the new paths would be appended to the old
    // ones.
    config._tablesUrls.clear();
    if (const List paths = values->GetList("tables_path")) {
        for (const Value& path : *paths) {
            if (!path.Is<std::string>()) throw DataError("Type mismatch: \"tables_path\" must list texts");
            config._tablesUrls.push_back(path.ToString());
        }
    }
    config.InitAppInfo();
}

std::optional<std::string> ParloConfig::GetTablesPath() const {
    // Only the first listed path counts here: a list of "a" and "b" gives "a".
    if (_tablesUrls.empty()) return std::nullopt;
    return _tablesUrls.front();
}

// Serialised once per load, so AppInfo() hands out a ready JSON text; the platform's
// DeviceIdentity must be available by then.
void ParloConfig::InitAppInfo() {
    const platform::AppIdentity app = platform::Get<platform::DeviceIdentity>().App();
    _appInfo =
        MakeRecord({{"identifier", app.identifier}, {"version", app.version}, {"platform", app.platform}})
            ->ToJSONString();
}

}  // namespace pipfort
