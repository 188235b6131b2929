/*
 * Pairs players who wait for the same kind of match, using one queue in memory. Add either starts
 * a match with an entry that is already waiting or hands the new one to Wait. Wait arms one timer
 * per entry: when it fires, a private match is called off, while a quick one starts against a bot.
 * Start, Expel and a logout all take entries out through Remove, which also stops the timer.
 */
#include "server/match/matchmaker.h"

#include <algorithm>

#include "server/context.h"
#include "server/core/endpoint.h"
#include "server/game/allowances.h"
#include "server/game/variables.h"
#include "server/match/bot.h"
#include "server/match/invitations.h"
#include "server/match/match_rooms.h"
#include "server/storage/player_store.h"

namespace pipfort::server {
namespace {

constexpr const char* kRemove = "kit/matchmaking.remove";

// A little longer than the invited client itself waits for the match.
constexpr double kPrivateWaitSeconds = 12;

}  // namespace

Matchmaker::Matchmaker(Context& context, MatchRooms& rooms, Invitations& invitations)
    : _context(context), _rooms(rooms), _invitations(invitations) {
    context.game.On("kit/matchmaking.add", [this](Request& request) { Add(request); });
    context.game.On(kRemove, [this](Request& request) { Remove(request.UserId()); });
    context.game.OnLogout([this](const Session& session) { Remove(session.UserId()); });
    invitations.refused.Subscribe([this](int gameId) { Expel(gameId); });
}

void Matchmaker::Add(Request& request) {
    const Entry entry{request.UserId(), request.Int("gameID"), request.Flag("isPvp"), request.Flag("isAds")};
    // A client gives up on a private match without a word, so such an entry is simply replaced.
    const bool isQueued = std::ranges::any_of(
        _queue, [&](const Entry& other) { return other.userId == entry.userId && other.gameId == 0; });
    Require(!isQueued && !_rooms.IsPlaying(entry.userId), "wrongState");
    Require(entry.gameId == 0 || _invitations.Admits(entry.gameId, entry.userId, entry.isPvp), "wrongState");

    _rooms.Forfeit(entry.userId);
    if (!entry.isPvp) {
        // Tried on a copy: the key is only taken once there is a match.
        Player player = _context.players.Load(entry.userId);
        SpendPveKey(player, _context.scheduler.UnixTime());
    }
    // Drops the user's earlier private entry before the search. Otherwise a repeated request for
    // game 7 would find its own first entry and pair the player with themselves.
    Remove(entry.userId);

    const auto waiting = std::ranges::find_if(_queue, [&](const Entry& other) {
        return other.isPvp == entry.isPvp && other.gameId == entry.gameId;
    });
    if (waiting == _queue.end()) return Wait(entry);
    // Passed as a copy, since Start erases the waiting entry from the queue. The new entry was not
    // queued, so Start has only the first player to remove.
    Start(Entry(*waiting), SideOf(entry));
}

void Matchmaker::Wait(Entry entry) {
    Scheduler& scheduler = _context.scheduler;
    if (entry.gameId != 0) {
        entry.timer = scheduler.After(kPrivateWaitSeconds, [this, gameId = entry.gameId] { Expel(gameId); });
    } else {
        entry.timer = scheduler.After(variables::kMatchmakingBotTime, [this, entry] {
            Start(entry, {.profile = MakeBot(_context.players.Load(entry.userId), _context.tables,
                                             _context.chance)});
        });
    }
    _queue.push_back(entry);
}

void Matchmaker::Remove(int userId) {
    // Does nothing for a user who is not queued, so a logout can call it for everybody. A bot
    // timer left running would still start a match for a player who has gone.
    const auto entry = std::ranges::find(_queue, userId, &Entry::userId);
    if (entry == _queue.end()) return;
    _context.scheduler.Cancel(entry->timer);
    _queue.erase(entry);
}

// Ends the wait for a private match. The client takes the notice as a cancelled search.
void Matchmaker::Expel(int gameId) {
    const auto entry = std::ranges::find(_queue, gameId, &Entry::gameId);
    if (entry == _queue.end()) return;
    // The push comes first because Remove invalidates the iterator.
    _context.game.Push(entry->userId, kRemove);
    Remove(entry->userId);
}

void Matchmaker::Start(const Entry& first, Side second) {
    // The first player's profile is loaded here, so it is the one at the start of the match and
    // not at the time of queueing.
    _rooms.Start({.gameId = first.gameId, .isPvp = first.isPvp, .sides = {SideOf(first), std::move(second)}});
    _invitations.Consume(first.gameId);
    Remove(first.userId);
}

Side Matchmaker::SideOf(const Entry& entry) const {
    return {.profile = Profile::Of(_context.players.Load(entry.userId)), .isBoosted = entry.isBoosted};
}

}  // namespace pipfort::server
