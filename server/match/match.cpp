/*
 * Turns stored players and the sides of a match into the records that clients are sent.
 * Profile::Of copies the fields an opponent is told out of a Player, and the two user lists are
 * built from those copies. A copy does not follow later changes to the player, so the profiles
 * must be taken again once a result has been credited.
 */
#include "server/match/match.h"

#include "data/expando_object.h"
#include "server/relay/relay.h"

namespace pipfort::server {
namespace {

// The owner is read at the time of the call, so a list made after a change of owner marks the
// other side.
Record CommonFields(const Match& match, const Profile& profile) {
    return MakeRecord({{"id", profile.id},
                       {"name", profile.name},
                       {"isOwner", profile.id == match.ownerId},
                       {"level", profile.level},
                       {"avatarID", profile.avatarID},
                       {"facebook", profile.facebook}});
}

}  // namespace

// Losses are not stored but derived: 10 games with 6 wins give 4. Code that counts a win must
// therefore count the game too.
Profile Profile::Of(const Player& player) {
    return {.id = player.id,
            .name = player.name,
            .avatarID = player.avatarID,
            .facebook = player.facebook,
            .avatarURL = player.avatarURL,
            .rating = player.rating,
            .level = player.ratingLevel,
            .wins = player.gameWinCount,
            .losses = player.gameCount - player.gameWinCount,
            .deck = player.ActiveDeck(),
            .deckLevels = player.ActiveDeckLevels(),
            .criticalDamage = player.criticalDamage};
}

// The pointer leads into this match's own array, so a side found in one match must not be used to
// change a copy of it. Null means that the user has no part in the match.
Side* Match::FindSide(int userId) {
    for (Side& side : sides) {
        if (side.profile.id == userId) return &side;
    }
    return nullptr;
}

List Match::Users() const {
    List users = MakeList();
    for (const Side& side : sides) {
        const Record user = CommonFields(*this, side.profile);
        user->Set("isBot", side.profile.IsBot());
        user->Set("isPvp", isPvp);
        user->Set("isWin", side.isWinner);
        user->Set("rating", side.profile.rating);
        user->Set("wins", side.profile.wins);
        user->Set("losses", side.profile.losses);
        user->Set("avatarURL", side.profile.avatarURL);
        users->emplace_back(user);
    }
    return users;
}

// Lives are sent as they stand now, so a player who joins again in mid-battle gets the current
// count and not the starting one.
List Match::RoomUsers() const {
    List users = MakeList();
    for (const Side& side : sides) {
        const Record user = CommonFields(*this, side.profile);
        user->Set("hp", side.lives);
        user->Set("deck", ListOf(side.profile.deck));
        user->Set("deckLevels", ListOf(side.profile.deckLevels));
        user->Set("criticalDamage", side.profile.criticalDamage);
        user->Set("region", kRelayRegion);
        users->emplace_back(user);
    }
    return users;
}

}  // namespace pipfort::server
