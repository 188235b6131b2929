/*
 * Sends the clan operations and raises ClanMsg, all on the service channel. Some replies hold
 * records as JSON text; their keys are wrapped in JsonText so that the text is parsed before the
 * typed read.
 */
#include "api/modules/parlo_api_module_clan.h"

#include "api/modules/operation.h"

namespace pipfort {
namespace {

// The service channel drops a map that stands in a list, but converts a typed record itself.
List AsObjects(const std::vector<ClanSearchField>& fields) {
    List objects = MakeList();
    // Copies each field into a record of its own, so the request does not depend on the caller's
    // vector.
    for (const ClanSearchField& field : fields) objects->push_back(std::make_shared<ClanSearchField>(field));
    return objects;
}

}  // namespace

ParloApiModuleClan::ParloApiModuleClan(ParloApiBase& api) : ApiModule(api) {
    ListenForPushes(api, Channel::Service, *this, [this](const Reply& push) {
        push.Raise("clan.msg", ClanMsg, "errorCode", "isSystem", "info", "line", "ts");
    });
}

bool ParloApiModuleClan::Login(ErrorCodeCallback callback) {
    return Operation::OnService(_api, "clan.login").Send(std::move(callback));
}

bool ParloApiModuleClan::Last(LastCallback callback) {
    return Operation::OnService(_api, "clan.last").Send(std::move(callback), "errorCode", "list");
}

bool ParloApiModuleClan::Say(const std::string& line, ErrorCodeCallback callback) {
    return Operation::OnService(_api, "clan.say", {{"line", line}}).Send(std::move(callback));
}

bool ParloApiModuleClan::Get(GetCallback callback) {
    // This "data" is looked up inside the reply's own "data" record, so one is nested in the
    // other.
    return Operation::OnService(_api, "clan.get")
        .Send(std::move(callback), "errorCode", "data", JsonText{"info"});
}

bool ParloApiModuleClan::Info(int id, InfoCallback callback) {
    return Operation::OnService(_api, "clan.info", {{"id", id}})
        .Send(std::move(callback), "errorCode", JsonText{"info"}, JsonText{"userInfos"});
}

bool ParloApiModuleClan::Search(const std::vector<ClanSearchField>& fields, SearchCallback callback) {
    // For a JsonText key a vector parameter is read from a list of texts, each parsed by itself,
    // and other types from one text.
    return Operation::OnService(_api, "clan.search", {{"fields", AsObjects(fields)}})
        .Send(std::move(callback), "errorCode", JsonText{"results"});
}

}  // namespace pipfort
