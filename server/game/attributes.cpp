// The player's attributes: the client's whole view of its counters, and what it may see of other players.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "server/auth/accounts.h"
#include "server/core/player_text.h"
#include "server/core/refusal.h"
#include "server/core/request.h"
#include "server/game/operations.h"
#include "server/storage/player_store.h"

namespace pipfort::server {
namespace {

// In UTF-16 units, as CheckedText() counts them.
constexpr std::size_t kMaxSocialProfileLength = 2048;

// What anyone may read of another player. A key must also be in AttributesOf(), or Read() refuses
// it as unknown before looking here.
constexpr std::array<std::string_view, 9> kPublicKeys{"rating",    "ratingLevel",  "gameWinCount",
                                                      "gameCount", "ratingRecord", "towerCount",
                                                      "avatarID",  "facebook",     "pveMaxWave"};

// Builds a fresh record under the names the client uses; later changes to the player do not show
// in it. An entry added here is at once readable by its owner through all three reading
// operations, and by others only if kPublicKeys lists it. The VIP flags go out as 0 or 1, and
// "towerCount" is not stored but counted from the dice.
Record AttributesOf(const Player& player) {
    return MakeRecord({
        {"deck0", ListOf(player.decks[0])},
        {"deck1", ListOf(player.decks[1])},
        {"deck2", ListOf(player.decks[2])},
        {"deckID", player.deckID},
        {"softMoney", player.softMoney},
        {"hardMoney", player.hardMoney},
        {"pvpVipMode", int{player.pvpVipMode}},
        {"rating", player.rating},
        {"ratingLevel", player.ratingLevel},
        {"levelRewards", ListOf(player.levelRewards)},
        {"levelVipRewards", ListOf(player.levelVipRewards)},
        {"gameWinCount", player.gameWinCount},
        {"gameCount", player.gameCount},
        {"pvpMaxWave", player.pvpMaxWave},
        {"criticalDamage", player.criticalDamage},
        {"ratingRecord", player.ratingRecord},
        {"lastLoginTS", static_cast<int>(player.lastLoginAt)},
        {"pveCards", player.pveCards},
        {"pveKeys", player.pveKeys},
        {"pveVipMode", int{player.pveVipMode}},
        {"pveKeysAds", player.pveKeysAds},
        {"towerCount", static_cast<int>(player.dice.size())},
        {"facebook", player.facebook},
        {"avatarURL", player.avatarURL},
        {"avatarID", player.avatarID},
        {"pveMaxWave", player.pveMaxWave},
        {"blackMarketAdCount", player.blackMarketAdCount},
        {"blackMarketBuyCount", player.blackMarketBuyCount},
        {"numPayments", player.numPayments},
    });
}

// A request names its subject by user id, by a bound identity, or not at all for the asker.
Player SubjectOf(Context& context, const Player& asker, const Request& request) {
    int userId = asker.id;
    if (request.Has("userID")) {
        userId = request.Int("userID");
    } else if (request.Has("login")) {
        // An identity bound to nobody gives id 0, which is then loaded like any other.
        userId = context.accounts.OwnerOf({request.Text("provider"), request.Text("login")}).value_or(0);
    }
    // The asker's record is already at hand, so no load is needed even when the request names the
    // asker's own id.
    return userId == asker.id ? asker : context.players.Load(userId);
}

// Existence is checked before privacy. Asking for another player's "rating" gives the value,
// "softMoney" refuses with "attributePrivate", and a made-up key refuses with "noSuchAttribute"
// whoever the subject is.
Value Read(const Player& subject, const Player& asker, const std::string& key) {
    const Record attributes = AttributesOf(subject);
    Require(attributes->ContainsKey(key), "noSuchAttribute");
    Require(subject.id == asker.id || std::ranges::count(kPublicKeys, key) > 0, "attributePrivate");
    return attributes->Get(key);
}

// Covers the asker alone and ignores any subject in the request, which is why it needs no privacy
// check.
void GetAll(Context&, Player& player, Request& request) {
    const Record attributes = AttributesOf(player);
    const List data = MakeList();
    for (const auto& [key, value] : *attributes)
        data->emplace_back(MakeRecord({{"key", key}, {"val", value}}));
    request.Answer("data", data);
}

void Get(Context& context, Player& player, Request& request) {
    // Comes first so that a refusal below still carries the key.
    request.Echo("key");
    const Player subject = SubjectOf(context, player, request);
    request.Answer("userID", subject.id);
    request.Answer("val", Read(subject, player, request.Text("key")));
}

void GetMulti(Context& context, Player& player, Request& request) {
    const Player subject = SubjectOf(context, player, request);
    const std::vector<std::string> keys = request.Texts("keys");
    // Each Read() builds the whole attribute record again, so the number of keys is capped. There
    // are 29 attributes, so 30 keys are refused even if some repeat; repeats within the cap are
    // answered each time.
    Require(std::ssize(keys) <= AttributesOf(subject)->Count(), kParamsWrong);

    const List data = MakeList();
    for (const std::string& key : keys) {
        // One unknown or private key refuses the whole request, not just its own entry.
        data->emplace_back(MakeRecord({{"key", key}, {"val", Read(subject, player, key)}}));
    }
    request.Answer("userID", subject.id);
    request.Answer("data", data);
}

// Finds the photo's URL in the profile's JSON, or returns "". With exceptions off, malformed text
// parses to a discarded value, in which find() yields end(), as it does for JSON that is no
// object. The profile therefore need not be valid JSON to be stored.
std::string PhotoOf(const std::string& socialProfile) {
    const auto profile = nlohmann::json::parse(socialProfile, nullptr, /*allow_exceptions=*/false);
    const auto photo = profile.find("photo_small");
    return photo != profile.end() && photo->is_string() ? photo->get<std::string>() : "";
}

// Three keys can be written, and each sets its own kind of "val": a number for "deckID" and
// "avatarID", text for "facebook". Every other key, known or not, is refused as read-only.
void Set(Context&, Player& player, Request& request) {
    request.Echo("key");
    const std::string& key = request.Text("key");
    if (key == "deckID") {
        // Deck numbers start at 0, like the "deck0" to "deck2" attributes.
        player.deckID = request.IntBetween("val", 0, kDeckCount - 1);
    } else if (key == "avatarID") {
        // Only the client knows how many pictures there are.
        player.avatarID = request.IntBetween("val", 0, std::numeric_limits<int>::max());
    } else if (key == "facebook") {
        // No control characters are allowed, so JSON laid out with line breaks or tabs is refused;
        // it has to come compact.
        player.facebook = CheckedText(request.Text("val"), kMaxSocialProfileLength);
        // Derived from the checked profile and set along with it, so the two stay in step. A
        // profile without a photo clears the old URL.
        player.avatarURL = PhotoOf(player.facebook);
    } else {
        throw Refusal("attributeReadOnly");
    }
    // Read back from the player, so the client sees the value as stored, such as text after its
    // UTF-8 was repaired.
    request.Answer("val", AttributesOf(player)->Get(key));
}

}  // namespace

// The handlers share one signature, though only Set changes the player.
void AddAttributeOperations(PlayerOperations& operations) {
    operations.On("kit/attr.getAll", GetAll);
    operations.On("kit/attr.get", Get);
    operations.On("kit/attr.getMulti", GetMulti);
    operations.On("kit/attr.set", Set);
}

}  // namespace pipfort::server
