/*
 * Turns loosely keyed records into user profiles and back, and loads a profile's small photo. JSON
 * text is parsed first and then takes the same path as a record, where the network code is
 * normalised; the constructor does not do that. Writing goes through the virtual ToObject, so the
 * JSON text follows a subclass's short form as well. The photo and its loader belong to one
 * instance, and a clone starts with neither.
 */
#include "net/social/social_user_profile.h"

#include "data/expando_object.h"
#include "net/social/simple_image_loader.h"
#include "net/social/social_network_type.h"

namespace pipfort {
namespace {

// Presence decides, not content: a record with an empty "id" and a "networkid" of "7" gives an
// empty id.
std::string FirstPresent(const ExpandoObject& record, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) {
        if (record.ContainsKey(key)) return record.SafeGetString(key);
    }
    return {};
}

}  // namespace

SocialUserProfile::SocialUserProfile(std::string id, std::string networkType)
    : _id(std::move(id)), _networkType(std::move(networkType)) {}

std::shared_ptr<SocialUserProfile> SocialUserProfile::FromJSON(std::string_view json) {
    return FromObject(ExpandoObject::FromJSONString(json));
}

std::shared_ptr<SocialUserProfile> SocialUserProfile::FromObject(const Value& rawData) {
    if (const auto original = rawData.AsObject<SocialUserProfile>()) return original->Clone();

    auto profile = std::make_shared<SocialUserProfile>("", SocialNetworkType::kUnknown);
    const Record data = rawData.AsRecord();
    if (!data) return profile;
    profile->SetId(FirstPresent(*data, {"id", "networkid"}));
    profile->SetNetworkType(FirstPresent(*data, {"network_type", "networktype", "nt", "netid"}));
    profile->FirstName = data->SafeGetString("first_name");
    profile->LastName = data->SafeGetString("last_name");
    profile->PhotoSmallURL = data->SafeGetString("photo_small");
    profile->PhotoMediumURL = data->SafeGetString("photo_medium");
    profile->Link = data->SafeGetValue<std::optional<std::string>>("link");
    profile->Gender = data->SafeGetValue<int>("gender");
    profile->Online = data->SafeGetValue<bool>("online");
    profile->Invitable = data->SafeGetValue<bool>("invitable");
    return profile;
}

void SocialUserProfile::SetNetworkType(std::string_view networkType) {
    _networkType = SocialNetworkType::GetCorrectValue(networkType);
}

// The code is compared as given, without GetCorrectValue, so "fb" does not match a stored "FB".
bool SocialUserProfile::Equals(std::string_view id, std::string_view networkType) const {
    return _id == id && _networkType == networkType;
}

Record SocialUserProfile::ToObject(bool full) const {
    Record record = MakeRecord({{"id", _id},
                                {"networktype", _networkType},
                                {"first_name", FirstName},
                                {"last_name", LastName},
                                {"photo_small", PhotoSmallURL},
                                {"photo_medium", PhotoMediumURL}});
    // A profile read back from the short form has the defaults here: no link, gender 0, not
    // online, not invitable.
    if (full) {
        record->Set("link", Link);
        record->Set("gender", Gender);
        record->Set("online", Online);
        record->Set("invitable", Invitable);
    }
    return record;
}

std::string SocialUserProfile::ToJSONString(bool full) const {
    return ToObject(full)->ToJSONString();
}

std::shared_ptr<SocialUserProfile> SocialUserProfile::Clone() const {
    auto clone = std::make_shared<SocialUserProfile>(*this);
    // With a shared loader, a clone whose address had changed would cancel the original's download
    // in LoadPhotoSmall.
    clone->_loadedPhotoSmall = {};
    clone->_photoSmallLoader = nullptr;
    return clone;
}

Ref<SimpleImageLoader> SocialUserProfile::LoadPhotoSmall(std::function<void(const Sprite& photo)> callback) {
    if (_loadedPhotoSmall) {
        if (callback) callback(_loadedPhotoSmall);
        return nullptr;
    }
    // Otherwise the photo of the old address could arrive late and overwrite the new one.
    if (_photoSmallLoader && _photoSmallLoader->Url() != PhotoSmallURL) _photoSmallLoader->Cancel();

    // Holding self keeps the profile alive until the loader lets go of the callback. It needs a
    // profile owned by a shared_ptr; for one on the stack, shared_from_this throws
    // std::bad_weak_ptr.
    const auto onLoaded = [self = shared_from_this(), callback = std::move(callback)](const Sprite& photo) {
        self->_loadedPhotoSmall = photo;
        if (callback) callback(photo);
    };
    return _photoSmallLoader = SimpleImageLoader::Load(PhotoSmallURL, onLoaded, true);
}

Record FacebookUserProfile::ToObject(bool full) const {
    // Starts from the base record, so a field added there shows up here too.
    Record record = SocialUserProfile::ToObject(full);
    if (!full) {
        record->Remove("photo_small");
        record->Remove("photo_medium");
    }
    return record;
}

}  // namespace pipfort
