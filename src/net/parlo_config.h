// The server configuration of the run: the client key, and where the servers and the tables are.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/value.h"

namespace pipfort {

class ParloConfig {
public:
    static const ParloConfig& Instance();

    // Throws DataError, keeping the previous values, when the text is not a JSON object.
    static void InitFromJSON(std::string_view text);
    // Throws DataError when "tables_path" lists anything but texts.
    static void Init(const Record& record);

    // A secret: never log it.
    const std::string& ClientKey() const { return _clientKey; }
    const std::string& AuthWebsocketURL() const { return _authWebsocketUrl; }
    const std::string& ServerWebsocketURL() const { return _serverWebsocketUrl; }
    const std::string& ServiceWebsocketURL() const { return _serviceWebsocketUrl; }
    const std::vector<std::string>& TablesURLs() const { return _tablesUrls; }
    const std::string& AppInfo() const { return _appInfo; }
    std::optional<std::string> GetTablesPath() const;

private:
    static ParloConfig& Mutable();
    void InitAppInfo();

    std::string _clientKey;
    std::string _authWebsocketUrl;
    std::string _serverWebsocketUrl;
    std::string _serviceWebsocketUrl;
    std::vector<std::string> _tablesUrls;
    std::string _appInfo;
};

}  // namespace pipfort
