/*
 * Keeps the open invitations in memory and carries the messages between host and guest. Invite
 * stores an entry, sets its expiry and tells the guest; the guest's answer is checked against that
 * entry before the host hears of it. Accepting leaves the entry open, because Admits needs it
 * afterwards, while a refusal, Consume or the expiry removes it.
 */
#include "server/match/invitations.h"

#include "server/context.h"
#include "server/core/endpoint.h"
#include "server/core/scheduler.h"
#include "server/storage/player_store.h"

namespace pipfort::server {
namespace {

constexpr const char* kAction = "kit/action.self";
constexpr double kInvitationSeconds = 5 * 60;

Record Notice(int senderId, int gameId, const Scheduler& scheduler) {
    return MakeRecord(
        {{"userID", senderId}, {"gameID", gameId}, {"_ts", static_cast<int>(scheduler.UnixTime())}});
}

}  // namespace

Invitations::Invitations(Context& context) : _context(context) {
    context.game.OnAction(kAction, "private.invite", [this](Request& request) { Invite(request); });
    context.game.OnAction(kAction, "private.accept",
                          [this](Request& request) { Reply(request, "private.accepted"); });
    context.game.OnAction(kAction, "private.refuse", [this](Request& request) {
        // Reply needs the entry, so it comes before the erase. The event comes last, when Admits
        // already turns both players away from this game id.
        const int gameId = Reply(request, "private.refused");
        _open.erase(gameId);
        refused.Raise(gameId);
    });
}

bool Invitations::Admits(int gameId, int userId, bool isPvp) const {
    const auto found = _open.find(gameId);
    if (found == _open.end()) return false;
    const Invitation& invitation = found->second;
    // The mode must match as well: an invitation to a PvP match admits neither of its players to a
    // co-op one.
    return invitation.isPvp == isPvp && (userId == invitation.hostId || userId == invitation.guestId);
}

void Invitations::Invite(Request& request) {
    const Invitation invitation{request.UserId(), request.Int("userID"), request.Flag("isPvp")};
    // Checked before an id is taken or an entry stored, so a refused invitation leaves nothing
    // behind.
    Require(invitation.guestId != invitation.hostId && _context.game.IsOnline(invitation.guestId),
            "userOffline");
    const Player host = _context.players.Load(invitation.hostId);

    const int gameId = ++_lastGameId;
    _open[gameId] = invitation;
    // The timer is not cancelled when the invitation ends early. Ids only count up, so a late
    // erase finds nothing and cannot hit a newer invitation.
    _context.scheduler.After(kInvitationSeconds, [this, gameId] { _open.erase(gameId); });

    const Record notice = Notice(host.id, gameId, _context.scheduler);
    notice->Set("isPvp", invitation.isPvp);
    notice->Set("name", host.name);
    notice->Set("level", host.ratingLevel);
    notice->Set("rating", host.rating);
    notice->Set("deck", ListOf(host.ActiveDeck()));
    notice->Set("deckLevels", ListOf(host.ActiveDeckLevels()));
    _context.game.Push(invitation.guestId, "private.invited", notice);
}

int Invitations::Reply(const Request& request, const char* pushType) {
    const int gameId = request.Int("gameID");
    const int hostId = request.Int("userID");
    const auto found = _open.find(gameId);
    Require(
        found != _open.end() && found->second.hostId == hostId && found->second.guestId == request.UserId(),
        "inviteNotFound");
    // In both directions "userID" names the other player: the guest sends the host's id, and the
    // host is told the guest's.
    _context.game.Push(hostId, pushType, Notice(request.UserId(), gameId, _context.scheduler));
    return gameId;
}

}  // namespace pipfort::server
