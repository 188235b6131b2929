/*
 * Keeps a local copy of the player's attributes in step with the server. The setters change a
 * field and, if asked, send it, while Update writes received values into the fields.
 */
#include "api/profile/user_attributes.h"

#include "api/field_reading.h"
#include "api/modules/parlo_api_module_user_attr.h"

namespace pipfort {

void UserAttributes::SetDeckID(int value, bool send) {
    deckID = value;
    if (send) Send("deckID", deckID);
}

void UserAttributes::SetFacebook(std::string value, bool send) {
    facebook = std::move(value);
    if (send) Send("facebook", facebook);
}

void UserAttributes::SetAvatarURL(std::string value, bool send) {
    avatarURL = std::move(value);
    if (send) Send("avatarURL", avatarURL);
}

void UserAttributes::SetAvatarID(int value, bool send) {
    avatarID = value;
    if (send) Send("avatarID", avatarID);
}

void UserAttributes::Update(const std::vector<UserAttribute>& attributes) {
    for (const UserAttribute& attribute : attributes) {
        VisitFields(*this, [&]<class T>(const char* key, T& field) {
            // Converts to the field's own type. Keys that match no field are ignored, and fields
            // not mentioned keep their values.
            if (attribute.key == key) field = ReadConverted<T>(attribute.val, key);
        });
    }
}

void UserAttributes::Send(const std::string& key, const Value& value) {
    // Without a module the change stays local.
    if (_module) _module->Set(key, value);
}

}  // namespace pipfort
