// The remote configuration as one JSON object that the game's server offers over HTTP.
#pragma once

#include <map>

#include "platform/http.h"
#include "platform/reachability.h"
#include "platform/remote_config.h"

namespace pipfort::platform {

class HttpRemoteConfig final : public RemoteConfig {
public:
    HttpRemoteConfig(Http& http, std::string url) : _http(http), _url(std::move(url)) {}

    void CheckDependencies(std::function<void(const std::string&)> done) override { done(kAvailable); }
    void SetDefault(const std::string& key, const std::string& value) override { _defaults[key] = value; }
    void Fetch(std::function<void(bool)> done) override;
    void Activate() override { _active = _fetched; }
    std::string GetString(const std::string& key) const override;
    bool GetBool(const std::string& key) const override { return GetString(key) == "true"; }

    // How the latest fetch went, in the words of Reachability.
    const char* FetchStatus() const { return _fetchStatus; }

private:
    using Values = std::map<std::string, std::string>;

    bool Accept(const HttpResponse& response);

    Http& _http;
    std::string _url;
    std::unique_ptr<HttpRequest> _request;
    Values _defaults;
    Values _fetched;
    Values _active;
    const char* _fetchStatus = "pending verification";
};

// The game may talk to no one but its server, so that server's answer is the probe.
class ServerReachability final : public Reachability {
public:
    explicit ServerReachability(const HttpRemoteConfig& config) : _config(config) {}

    const char* StatusName() const override { return _config.FetchStatus(); }

private:
    const HttpRemoteConfig& _config;
};

}  // namespace pipfort::platform
