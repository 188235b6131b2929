// Reads and writes the player's attributes, and reads other players' public ones.
#pragma once

#include <memory>

#include "api/modules/api_module.h"
#include "api/profile/user_attributes.h"
#include "api/records/player_records.h"

namespace pipfort {

// Reads and changes are requests whose results arrive in callbacks, and there are typed callbacks
// for single values, lists and counters. Beside them the module keeps one shared UserAttributes
// object, which GetAll brings up to date. The other requests do not touch that object, so after a
// Set it is not current until the next GetAll or a change made elsewhere.
class ParloApiModuleUserAttr : public ApiModule {
public:
    using GetCallback = std::function<void(
        const std::string& errorCode, const std::string& key, const std::string& login,
        const std::string& provider, const std::string& tag, int userID, int userName, const Value& val)>;
    using GetMultiCallback =
        std::function<void(const std::string& errorCode, const std::vector<UserAttribute>& data,
                           const std::string& key, const std::string& login, const std::string& provider,
                           const std::string& tag, int userID, int userName)>;
    using ListCallback =
        std::function<void(const std::string& errorCode, const std::vector<UserAttribute>& data)>;
    using GetAllCallback =
        std::function<void(const std::string& errorCode, const std::shared_ptr<UserAttributes>& data)>;
    using SetCallback =
        std::function<void(const std::string& errorCode, const std::string& key, const Value& val)>;
    using SetMultiCallback = std::function<void(
        const std::string& errorCode, const std::vector<UserAttribute>& data, const std::string& key)>;
    using CounterCallback =
        std::function<void(const std::string& errorCode, const std::string& key, int val)>;

    // Creates the attributes object straight away, so Attributes() is not null before the first
    // GetAll.
    explicit ParloApiModuleUserAttr(ParloApiBase& api);

    // Another player is named by a login at a provider, by id or by name.
    bool Get(const std::string& key, const OptionalText& login, const OptionalText& provider, int userID,
             const OptionalText& userName, GetCallback callback = {});
    // One request for several keys of one player; the same login, provider and id apply to all of
    // them.
    bool GetMulti(const std::vector<std::string>& keys, const OptionalText& login,
                  const OptionalText& provider, const OptionalText& tag, int userID,
                  const OptionalText& userName, GetMultiCallback callback = {});
    // Takes no key: the reply is a list, and the player is named as for Get.
    bool GetPublic(const OptionalText& login, const OptionalText& provider, int userID,
                   const OptionalText& userName, ListCallback callback = {});
    // Has no way to name another player.
    bool GetPrivate(ListCallback callback = {});
    // Updates Attributes() in place, whatever the error code, and hands over that same object.
    bool GetAll(GetAllCallback callback = {});

    // The callback reports the key and value from the reply, not the arguments passed in.
    bool Set(const std::string& key, const Value& val, SetCallback callback = {});
    // Sends all entries in one request with one error code, where repeated calls to Set would give
    // one each.
    bool SetMulti(const std::vector<UserAttributeSetMulti>& data, SetMultiCallback callback = {});
    // Use this rather than reading, adding and calling Set, as a change made in between would be
    // overwritten.
    bool Inc(const std::string& key, int val, CounterCallback callback = {});
    // Pass the amount to take away as a positive number.
    bool Dec(const std::string& key, int val, CounterCallback callback = {});

    // A copy of this pointer keeps the object alive after the module has gone.
    const std::shared_ptr<UserAttributes>& Attributes() const { return _attributes; }

private:
    std::shared_ptr<UserAttributes> _attributes;
};

}  // namespace pipfort
