// The client's copy of the player's attributes. Assigning a field changes only this copy; the four
// attributes that are the player's own choice have setters that also tell the server.
#pragma once

#include <string>
#include <vector>

#include "api/declared_fields.h"
#include "engine/base/ref.h"

namespace pipfort {

class ParloApiModuleUserAttr;
class Value;
struct UserAttribute;

// The avatarID that stands for the social photo, or for the first picture when there is none.
inline constexpr int kSocialPhotoAvatarID = 0;

class UserAttributes {
public:
    explicit UserAttributes(Ref<ParloApiModuleUserAttr> module = {}) : _module(module) {}

    // clang-format off
    PIPFORT_FIELDS(
        (std::vector<int>, deck0),
        (std::vector<int>, deck1),
        (std::vector<int>, deck2),
        (int, deckID),  // The selected deck, 0 to 2.
        (int, softMoney),  // Coins.
        (int, hardMoney),  // Gems.
        (int, pvpVipMode),
        (int, rating),
        (int, ratingLevel),
        (std::vector<int>, levelRewards),  // The steps of the rating road already claimed.
        (std::vector<int>, levelVipRewards),
        (int, gameWinCount),
        (int, gameCount),
        (int, pvpMaxWave),
        (int, criticalDamage),  // Percent above 100.
        (int, ratingRecord),
        (int, lastLoginTS),
        (int, pveCards),
        (int, pveKeys),
        (int, pveVipMode),
        (int, pveKeysAds),  // Keys that ads can still earn.
        (int, towerCount),
        (std::string, facebook),  // The social profile, as escaped JSON text.
        (std::string, avatarURL),
        (int, avatarID),  // A picture counted from 1, or 0 for the social photo.
        (int, pveMaxWave),
        (int, blackMarketAdCount),
        (int, blackMarketBuyCount),
        (int, numPayments))
    // clang-format on

    // The value is stored at once and stays, whatever the server answers.
    void SetDeckID(int value, bool send = true);
    void SetFacebook(std::string value, bool send = true);
    void SetAvatarURL(std::string value, bool send = true);
    void SetAvatarID(int value, bool send = true);

    // Replaces the attributes that the list names, and sends nothing. Throws MalformedMessage at a value
    // that does not fit, with the entries before it applied.
    void Update(const std::vector<UserAttribute>& attributes);

private:
    void Send(const std::string& key, const Value& value);

    // Dead once the facade is replaced: the game keeps its attributes across a reconnect.
    Ref<ParloApiModuleUserAttr> _module;
};

}  // namespace pipfort
