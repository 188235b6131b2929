// A user of a social network. As JSON it is also how players show each other their name and photo.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/value.h"
#include "engine/base/ref.h"
#include "engine/ui/sprite.h"

namespace pipfort {

class SimpleImageLoader;

class SocialUserProfile : public ValueObject, public std::enable_shared_from_this<SocialUserProfile> {
public:
    // The network code is taken as it is.
    SocialUserProfile(std::string id, std::string networkType);

    // Throws DataError when the text is not JSON.
    static std::shared_ptr<SocialUserProfile> FromJSON(std::string_view json);
    // Reads a record or copies a profile; anything else gives an empty profile. A missing key, or a value
    // that does not convert, leaves its field at the default.
    static std::shared_ptr<SocialUserProfile> FromObject(const Value& rawData);

    std::string FirstName;
    std::string LastName;
    std::string PhotoSmallURL;
    std::string PhotoMediumURL;
    std::optional<std::string> Link;
    int Gender = 0;
    bool Online = false;
    bool Invitable = false;

    const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    const std::string& NetworkType() const { return _networkType; }
    void SetNetworkType(std::string_view networkType);
    std::string CombinedUserID() const { return _networkType + _id; }

    bool Equals(std::string_view id, std::string_view networkType) const;
    bool Equals(const SocialUserProfile& other) const { return Equals(other._id, other._networkType); }
    std::size_t GetHashCode() const { return std::hash<std::string>()(CombinedUserID()); }
    std::string ToString() const { return CombinedUserID(); }

    virtual Record ToObject(bool full) const;
    std::string ToJSONString(bool full) const;
    // Without the loaded photo.
    std::shared_ptr<SocialUserProfile> Clone() const;

    const Sprite& LoadedPhotoSmall() const { return _loadedPhotoSmall; }
    // The callback gets an empty sprite when the download fails, and never runs for a blank address. The
    // result is null when there is nothing to wait for.
    Ref<SimpleImageLoader> LoadPhotoSmall(std::function<void(const Sprite& photo)> callback);

private:
    std::string _id;
    std::string _networkType;
    Sprite _loadedPhotoSmall;
    Ref<SimpleImageLoader> _photoSmallLoader;
};

// Its short form leaves out the photos, whose addresses follow from the id.
class FacebookUserProfile : public SocialUserProfile {
public:
    using SocialUserProfile::SocialUserProfile;

    Record ToObject(bool full) const override;
};

}  // namespace pipfort
