// The link to the social network, and the player's avatar.
#include "api/parlo_api.h"
#include "api/profile/character_service.h"
#include "api/profile/profile_notices.h"
#include "app/bus/event_controller.h"
#include "app/prefs.h"
#include "app/stored_assets.h"
#include "data/data_error.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "net/social/facebook_provider.h"
#include "net/social/social_user_profile.h"
#include "platform/facility.h"
#include "platform/social_login.h"
#include "services/analytics/analytics_tracker.h"

namespace pipfort {
namespace {

constexpr std::string_view kLogPrefix = "<color=magenta>[CharacterService]: </color>";

// Any player can store any text, so one that cannot be read is simply no profile.
std::shared_ptr<SocialUserProfile> ParseStoredProfile(const std::string& stored) {
    // The server keeps the JSON with one level of escapes, which has to come off before parsing.
    // Text with broken escapes ends as no profile, just like bad JSON.
    const auto json = Unescape(stored);
    if (!json) return nullptr;
    try {
        return SocialUserProfile::FromJSON(*json);
    } catch (const DataError&) {
        return nullptr;
    }
}

// Compares the id, both names and two photo addresses. A difference in some other field does not
// count as a change and causes no write to the server.
bool LookAlike(const SocialUserProfile& a, const SocialUserProfile& b) {
    return a.Id() == b.Id() && a.FirstName == b.FirstName && a.LastName == b.LastName &&
           a.PhotoSmallURL == b.PhotoSmallURL && a.PhotoMediumURL == b.PhotoMediumURL;
}

// The callback may be empty. If there is one, it is still called, with an empty sprite, so the
// caller is not left waiting.
void ReportNoAvatar(std::string_view reason, const ICharacterService::AvatarCallback& callback) {
    Log::Error("Avatar - {}", reason);
    if (callback) callback({});
}

void DoLoadAvatar(const std::shared_ptr<SocialUserProfile>& profile,
                  ICharacterService::AvatarCallback callback) {
    // Both ways out of this function go through here, so a missing photo is logged and reported
    // alike whether it was never requested or failed to load.
    auto deliver = [callback = std::move(callback)](const Sprite& photo) {
        if (!photo) return ReportNoAvatar("texture is null", callback);
        if (callback) callback(photo);
    };
    // A blank address is answered at once, without a request.
    if (!profile || Trim(profile->PhotoSmallURL).empty()) return deliver({});
    profile->LoadPhotoSmall(std::move(deliver));
}

}  // namespace

std::string CharacterService::FacebookProfileData() const {
    return _facebookProfile ? _facebookProfile->ToJSONString(true) : std::string();
}

void CharacterService::SetFacebookProfileData(const std::string& json) {
    _facebookProfile = json.empty() ? nullptr : SocialUserProfile::FromJSON(json);
}

void CharacterService::TakeFacebookAttribute() {
    if (!_allAttrs->facebook.empty()) _facebookProfile = ParseStoredProfile(_allAttrs->facebook);
}

void CharacterService::FacebookInit() {
    // FB_INIT becomes 1 only after a successful login, so repeated attempts before that are each
    // tracked.
    if (Preferences::GetInt(Prefs::FB_INIT) <= 0)
        AnalyticsTracker::TrackEvent(AnalyticsTracker::EVENT_FACEBOOK_INIT);
    // Must be set before the login starts, because the success handler reads it to learn that the
    // player asked.
    _awaitedLogin = SocialLogin::Requested;
    StartSocialLogin();
}

void CharacterService::ResumeSocialLogin() {
    // Null where the platform offers no social login; the rest of the attribute handling then goes
    // on without it.
    auto* kit = platform::Find<platform::SocialLogin>();
    if (!kit) return;
    if (kit->IsInitialized()) {
        OnFBInit();
    } else {
        kit->Initialize(WhileAlive([this] { OnFBInit(); }));
    }
}

void CharacterService::OnFBInit() {
    const auto& kit = platform::Get<platform::SocialLogin>();
    // An initialized provider needs no new login, so this only refreshes the profile and photo.
    // Otherwise a login starts only if the kit still holds a session, and a player who is not
    // logged in is not asked.
    if (FacebookProvider::InstanceInitialized()) {
        Log::Error("FB InstanceInitialized");
        OnFacebookInitialized(SocialLogin::Resumed);
    } else if (kit.IsInitialized() && kit.IsLoggedIn()) {
        StartSocialLogin();
    }
}

void CharacterService::StartSocialLogin() {
    const auto onSuccess = [this] {
        // Takes the kind and resets it in one step, so a player's request counts for one success
        // only and later automatic logins leave the avatar alone.
        OnFacebookInitialized(std::exchange(_awaitedLogin, SocialLogin::Resumed));
    };
    const auto onFailure = [this] {
        // A failed request is used up too; otherwise the next automatic login would replace the
        // avatar.
        _awaitedLogin = SocialLogin::Resumed;
        AnalyticsTracker::TrackEvent(AnalyticsTracker::EVENT_ERROR, "type", "Failed to login FB");
    };
    FacebookProvider::Instance().Init(WhileAlive(onSuccess), WhileAlive(onFailure));
}

void CharacterService::OnFacebookInitialized(SocialLogin kind) {
    Log::Info("{} Facebook initialized", kLogPrefix);
    // Records and tracks the first success on this device only.
    if (Preferences::GetInt(Prefs::FB_INIT_SUCCESS) <= 0) {
        Preferences::SetInt(Prefs::FB_INIT, 1);
        Preferences::SetInt(Prefs::FB_INIT_SUCCESS, 1);
        AnalyticsTracker::TrackEvent(AnalyticsTracker::EVENT_FACEBOOK_INIT_SUCCESS);
    }
    EventController::Invoke<EventMessage::FBLoggedIn>();

    if (kind == SocialLogin::Requested) {
        // Updates the local copy at once, if there is one, so that code reading it before the next
        // fetch sees the new choice.
        if (_allAttrs) _allAttrs->SetAvatarID(kSocialPhotoAvatarID);
        // Attributes kept from before a reconnect can no longer send for themselves.
        Api().UserAttr().Set("avatarID", kSocialPhotoAvatarID);
        if (Preferences::GetInt(Prefs::FB_REWARD) <= 0) SetAvatarID(kSocialPhotoAvatarID);
        EventController::Invoke<EventMessage::OnAvatarChanged>();
    }
    // Does nothing while no profile is stored, as on a first link. The photo is then loaded when
    // attributes bring the profile back from the server.
    UpdatePlayerAvatar();
    StoreSocialProfile();
}

// Writes the network's profile to the server, unless that is what it holds already.
void CharacterService::StoreSocialProfile() {
    const auto current = FacebookProvider::Instance().PlayerProfile();
    if (!current) return;
    if (_facebookProfile) {
        AnalyticsTracker::SetUserProperty(AnalyticsTracker::PROPERTY_FB_ID, current->Id());
        // Ends here for an unchanged profile, so neither the write nor the reward request behind
        // it is repeated.
        if (LookAlike(*_facebookProfile, *current)) return;
    }
    const std::string json = current->ToJSONString(true);
    const auto onReply = [this, json](const std::string& errorCode, const std::string&, const Value&) {
        // The reward and the refresh depend on the server having accepted the profile.
        if (errorCode != kErrorCodeOk) return;
        Log::Info("{} {}", kLogPrefix, json);
        GetLoginFBReward();
        GetUserInfo();
    };
    Api().UserAttr().Set("facebook", json, WhileAlive(onReply));
}

void CharacterService::GetLoginFBReward() {
    const int rewarded = Preferences::GetInt(Prefs::FB_REWARD);
    Log::Error("GetLoginFBReward {}", rewarded);
    // The reward is requested only until this device has recorded a success.
    if (rewarded > 0) return;
    Api().Logic().IncVar("fb_login", 0, 0,
                         WhileAlive([this](const std::string&, const std::string& errorCode) {
                             // In this reply the error code is the second argument, not the first
                             // as in the attribute replies.
                             if (errorCode != kErrorCodeOk) return Log::Error("{}", errorCode);
                             Log::Error("fb_login success");
                             // Set only on success, so a failed request can be made again after a
                             // later profile write.
                             Preferences::SetInt(Prefs::FB_REWARD, 1);
                             GetAllUserAttrs();
                         }));
}

void CharacterService::SetAvatarID(int avatarID) {
    // The local copy and the picture follow when the reply arrives, not at the call.
    const auto onReply = [this, avatarID](const std::string&, const std::string&, const Value&) {
        if (_allAttrs) _allAttrs->SetAvatarID(avatarID);
        ShowAvatarPicture(avatarID);
    };
    Api().UserAttr().Set("avatarID", avatarID, WhileAlive(onReply));
}

void CharacterService::SetAvatar(const Sprite& avatar) {
    ProfileNotices::AvatarReady.Raise(avatar);
}

// Picks in order: a chosen numbered picture, the photo already in memory, the first picture if no
// social profile is usable, and otherwise a load of the photo. Needs attributes to be present.
void CharacterService::ShowCurrentAvatar() {
    if (_allAttrs->avatarID != kSocialPhotoAvatarID) {
        ShowAvatarPicture(_allAttrs->avatarID);
    } else if (_fbAvatar) {
        SetAvatar(_fbAvatar);
    } else if (_allAttrs->facebook.empty() || !_facebookProfile) {
        ShowAvatarPicture(1);
    } else {
        // The account may have been linked on another device, and then no login here would fetch the photo.
        UpdatePlayerAvatar();
    }
}

void CharacterService::ShowAvatarPicture(int number) {
    const auto& pictures = AvatarStorageSO::Avatars();
    // With 5 pictures, 1 shows index 0 and 5 shows index 4, while 0 and 6 show nothing. The signed
    // size avoids comparing a negative number as a huge unsigned one.
    if (number >= 1 && number <= std::ssize(pictures)) SetAvatar(pictures[number - 1]);
}

void CharacterService::UpdatePlayerAvatar() {
    if (!_facebookProfile) return;
    Log::Info("{} UpdatePlayerAvatar - fb playerProfile ok", kLogPrefix);
    if (_fbAvatar) return;
    LoadAvatar(FacebookProfileData(), WhileAlive([this](const Sprite& photo) {
                   // Several loads can be under way, since the field is filled only on a reply.
                   // The first photo to arrive is kept.
                   if (!_fbAvatar) _fbAvatar = photo;
                   // The player may have picked another picture during the load. The photo stays
                   // in memory for later but is not shown.
                   if (_allAttrs->avatarID != kSocialPhotoAvatarID) return;
                   if (_fbAvatar) {
                       SetAvatar(_fbAvatar);
                   } else {
                       ShowAvatarPicture(1);
                   }
               }));
}

void CharacterService::LoadAvatar(const std::string& profileJSON, AvatarCallback callback) {
    if (profileJSON.empty()) return ReportNoAvatar("facebook is null", callback);
    DoLoadAvatar(ParseStoredProfile(profileJSON), std::move(callback));
}

void CharacterService::LoadUrlAvatar(const std::string& url, AvatarCallback callback) {
    if (url.empty()) return ReportNoAvatar("facebook url is null", callback);
    // A profile with a placeholder identity, made only to carry the address into the shared
    // loading path.
    const auto profile = std::make_shared<SocialUserProfile>("", "__");
    // Broken escapes become an empty address, which DoLoadAvatar reports as no picture.
    profile->PhotoSmallURL = Unescape(url).value_or("");
    DoLoadAvatar(profile, std::move(callback));
}

}  // namespace pipfort
