// The clans, on the service channel.
#pragma once

#include "api/modules/api_module.h"
#include "api/records/social_records.h"

namespace pipfort {

// Clan requests go out through the methods and answer through callbacks, while ClanMsg brings what
// the server sends unasked. Both run over the service channel, so a subscriber to ClanMsg hears
// lines that no request of its own led to.
class ParloApiModuleClan : public ApiModule {
public:
    using LastCallback =
        std::function<void(const std::string& errorCode, const std::vector<ClanChatMessage>& list)>;
    using GetCallback = std::function<void(const std::string& errorCode, const ClanData& data,
                                           const std::vector<UserInfo>& info)>;
    using InfoCallback = std::function<void(const std::string& errorCode, const ClanInfo& info,
                                            const std::vector<UserInfo>& userInfos)>;
    using SearchCallback =
        std::function<void(const std::string& errorCode, const std::vector<ClanInfo>& results)>;

    using ClanMsgHandler = std::function<void(const std::string& errorCode, bool isSystem,
                                              const std::string& info, const std::string& line, int ts)>;

    // The communicator must have been started before this runs, since the service channel the
    // module listens to exists only from then on.
    explicit ParloApiModuleClan(ParloApiBase& api);

    // The callback defaults to an empty function here and below, so a caller that ignores the
    // outcome can leave it out.
    bool Login(ErrorCodeCallback callback = {});
    bool Last(LastCallback callback = {});
    bool Say(const std::string& line, ErrorCodeCallback callback = {});
    bool Get(GetCallback callback = {});
    bool Info(int id, InfoCallback callback = {});
    bool Search(const std::vector<ClanSearchField>& fields, SearchCallback callback = {});

    // Handlers take the error code first, then the line and its details.
    PushEvent<ClanMsgHandler> ClanMsg;
};

}  // namespace pipfort
