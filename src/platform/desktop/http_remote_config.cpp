/*
 * Fetched values wait in a map of their own until Activate copies them; lookups try the active
 * values, then the defaults. A failed fetch leaves the earlier values alone.
 */
#include "platform/desktop/http_remote_config.h"

#include <nlohmann/json.hpp>

namespace pipfort::platform {

void HttpRemoteConfig::Fetch(std::function<void(bool)> done) {
    _request = _http.Get(
        _url, [this, done = std::move(done)](const HttpResponse& response) { done(Accept(response)); });
}

bool HttpRemoteConfig::Accept(const HttpResponse& response) {
    if (!response.Succeeded()) {
        _fetchStatus = response.status == 0 ? "offline" : "error";
        return false;
    }
    // With exceptions off, bad text gives a discarded value, which is no object and so ends as
    // "mismatch".
    const auto values = nlohmann::json::parse(response.body, nullptr, false);
    _fetchStatus = values.is_object() ? "verified" : "mismatch";
    if (!values.is_object()) return false;

    _fetched.clear();
    for (const auto& [key, value] : values.items()) {
        // Nested values are skipped. The number 5 becomes "5" and true becomes "true", the text
        // GetBool looks for.
        if (value.is_primitive()) _fetched[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return true;
}

std::string HttpRemoteConfig::GetString(const std::string& key) const {
    for (const Values* values : {&_active, &_defaults}) {
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return {};
}

}  // namespace pipfort::platform
