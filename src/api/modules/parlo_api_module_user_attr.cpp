/*
 * Builds the attribute requests, with required fields in the first list and those that name
 * another player as optional ones. Most replies are only unpacked into the callback and leave the
 * module's own copy alone. GetAll is the exception: it writes the reply into the shared
 * UserAttributes object and then passes that object on.
 */
#include "api/modules/parlo_api_module_user_attr.h"

#include "api/modules/operation.h"

namespace pipfort {
namespace {

// Turns typed entries into the generic maps a request can carry, in the same order. An empty input
// gives an empty list, not a missing one.
List AsMaps(const std::vector<UserAttributeSetMulti>& entries) {
    List maps = MakeList();
    for (const UserAttributeSetMulti& entry : entries) maps->push_back(entry.ConvertToExpandoObject());
    return maps;
}

}  // namespace

// Made once and never replaced, so a pointer taken from Attributes() keeps showing later updates.
// The module passes itself on while _attributes is still being built, so the constructor of
// UserAttributes must not ask for Attributes().
ParloApiModuleUserAttr::ParloApiModuleUserAttr(ParloApiBase& api)
    : ApiModule(api), _attributes(std::make_shared<UserAttributes>(this)) {}

bool ParloApiModuleUserAttr::Get(const std::string& key, const OptionalText& login,
                                 const OptionalText& provider, int userID, const OptionalText& userName,
                                 GetCallback callback) {
    // A userID of 0 is left out, so it cannot be used to name a player.
    return Operation::OnSession(_api, "kit/attr.get", {{"key", key}})
        .WithOptional({{"login", login}, {"provider", provider}, {"userID", userID}, {"userName", userName}})
        .Send(std::move(callback), "errorCode", "key", "login", "provider", "tag", "userID", "userName",
              "val");
}

bool ParloApiModuleUserAttr::GetMulti(const std::vector<std::string>& keys, const OptionalText& login,
                                      const OptionalText& provider, const OptionalText& tag, int userID,
                                      const OptionalText& userName, GetMultiCallback callback) {
    // The keys travel as one list in a single request. Unlike Get, this one can also send a tag.
    return Operation::OnSession(_api, "kit/attr.getMulti", {{"keys", ListOf(keys)}})
        .WithOptional({{"login", login},
                       {"provider", provider},
                       {"tag", tag},
                       {"userID", userID},
                       {"userName", userName}})
        .Send(std::move(callback), "errorCode", "data", "key", "login", "provider", "tag", "userID",
              "userName");
}

bool ParloApiModuleUserAttr::GetPublic(const OptionalText& login, const OptionalText& provider, int userID,
                                       const OptionalText& userName, ListCallback callback) {
    // No field is required here, so a call that names nobody sends the bare operation.
    return Operation::OnSession(_api, "kit/attr.getPublic")
        .WithOptional({{"login", login}, {"provider", provider}, {"userID", userID}, {"userName", userName}})
        .Send(std::move(callback), "errorCode", "data");
}

bool ParloApiModuleUserAttr::GetPrivate(ListCallback callback) {
    return Operation::OnSession(_api, "kit/attr.getPrivate").Send(std::move(callback), "errorCode", "data");
}

bool ParloApiModuleUserAttr::Set(const std::string& key, const Value& val, SetCallback callback) {
    // Since val is a required field, a value of 0 or false is written and not dropped.
    return Operation::OnSession(_api, "kit/attr.set", {{"key", key}, {"val", val}})
        .Send(std::move(callback), "errorCode", "key", "val");
}

bool ParloApiModuleUserAttr::SetMulti(const std::vector<UserAttributeSetMulti>& data,
                                      SetMultiCallback callback) {
    // The entries are converted before sending, so the caller's vector is not needed once this
    // returns.
    return Operation::OnSession(_api, "kit/attr.setMulti", {{"data", AsMaps(data)}})
        .Send(std::move(callback), "errorCode", "data", "key");
}

bool ParloApiModuleUserAttr::Inc(const std::string& key, int val, CounterCallback callback) {
    // The amount goes to the server, which does the sum. Nothing is read or changed locally.
    return Operation::OnSession(_api, "kit/attr.inc", {{"key", key}, {"val", val}})
        .Send(std::move(callback), "errorCode", "key", "val");
}

bool ParloApiModuleUserAttr::Dec(const std::string& key, int val, CounterCallback callback) {
    // The amount is sent as given, without a change of sign: lowering by 5 sends val 5 to
    // kit/attr.dec.
    return Operation::OnSession(_api, "kit/attr.dec", {{"key", key}, {"val", val}})
        .Send(std::move(callback), "errorCode", "key", "val");
}

bool ParloApiModuleUserAttr::GetAll(GetAllCallback callback) {
    // The handler shares ownership of the attributes and does not capture the module, so the
    // object it updates still exists if the module is gone when the reply comes.
    return Operation::OnSession(_api, "kit/attr.getAll")
        .SendAndHandle([attributes = _attributes, callback = std::move(callback)](const Reply& reply) {
            // Must come before the callback, which would otherwise see the values from before this
            // reply.
            attributes->Update(reply.Read<std::vector<UserAttribute>>("data"));
            // An empty std::function throws when called, hence the test. The update above happens
            // even without a callback.
            if (callback) callback(reply.Read<std::string>("errorCode"), attributes);
        });
}

}  // namespace pipfort
