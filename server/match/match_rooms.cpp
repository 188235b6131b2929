/*
 * Takes a match from its opening to its result, with the ledger for the database and the relay for
 * the realtime room. Start creates the room; clients then join it, _visits ties each connection to
 * its room, and OnEvent leads their events to the handlers. Reports lower the lives until a side
 * has none left, a player leaves or the room stands empty. Finish then settles the match, while
 * CallOff ends one that has not begun. Opening and closing change memory and tell the clients only
 * after the commit.
 */
#include "server/match/match_rooms.h"

#include <algorithm>

#include "server/context.h"
#include "server/core/endpoint.h"
#include "server/relay/relay.h"
#include "server/storage/database.h"
#include "server/tables/tables.h"

namespace pipfort::server {
namespace {

constexpr const char* kFinish = "game.finish";
constexpr const char* kTooSoon = "tooSoon";
// With 3 lives a side survives one boss with 1 left; a second one takes it to 0, not below.
constexpr int kBossLives = 2;

// Until then both players must have reached the battle; the one who has is waiting under a popup.
constexpr double kStartSeconds = 40;
// Shorter than the time for which the clients' realtime room outlasts them, so a rejoin finds both or
// neither.
constexpr double kAbandonSeconds = 100;
// The old owner's last reports travel on another connection than the new owner's claim, and may come later.
constexpr double kOwnerOverlapSeconds = 5;

// Gives null for a missing room as well as for a missing member, so callers can pass on the result
// of FindRoom unchecked. The relay knows its users by text, hence the conversion.
const relay::Player* FindMember(const relay::Room* room, int userId) {
    if (!room) return nullptr;
    const auto found = std::ranges::find(room->players, std::to_string(userId), &relay::Player::userId);
    return found == room->players.end() ? nullptr : &*found;
}

}  // namespace

MatchRooms::MatchRooms(Context& context, Relay& relay) : _context(context), _relay(relay), _ledger(context) {
    context.room.On("kit/room.join", [this](Request& request) { Join(request); });
    context.room.OnLogout([this](const Session& session) { EndVisit(session.GetId()); });
    OnEvent("game.ready", &MatchRooms::Ready, AfterEnd::RepeatResult);
    OnEvent("game.setOwner", &MatchRooms::SetOwner, AfterEnd::RepeatResult);
    OnEvent("game.leave", &MatchRooms::Leave, AfterEnd::RepeatResult);
    OnEvent("game.waveStart", &MatchRooms::WaveStart, AfterEnd::Refuse);
    OnEvent("game.mobDone", &MatchRooms::MobDone, AfterEnd::Refuse);
}

void MatchRooms::Start(Match match) {
    // The id comes from the ledger's new row and serves as the key in _rooms and as the name of
    // the realtime room, so nothing else can be set up before it.
    match.roomId = _ledger.Open(match);
    match.ownerId = match.sides[0].profile.id;
    const bool isCoop = !match.isPvp;
    const MatchPace pace(isCoop ? _context.tables.coopPace : _context.tables.duelPace, isCoop);
    // Shared, because timers, visits and commit callbacks hold the room as well. A visit can thus
    // still reach the result after Close has taken the room out of _rooms.
    auto opened = std::make_shared<Room>(Room{.match = std::move(match), .pace = pace});
    _context.database.AfterCommit([this, room = std::move(opened)] {
        const Match& match = room->match;
        room->openedAt = _context.scheduler.Now();
        _rooms[match.roomId] = room;
        // This ends a match that a player never reached. Once the battle has begun, the timer does
        // nothing.
        room->startTimer = _context.scheduler.After(kStartSeconds, [this, room] {
            if (!HasBegun(*room)) CallOff(*room);
        });
        // Nobody has joined yet, so the countdown runs from the start, and the first Join stops
        // it.
        AwaitAbandonment(room);
        _relay.Reserve(match.RoomName(), {std::to_string(match.sides[0].profile.id),
                                          std::to_string(match.sides[1].profile.id)});
        for (const Side& side : match.sides) {
            Session* session = _context.game.FindUser(side.profile.id);
            if (!session) continue;
            session->Push("kit/matchmaking.start", MakeRecord({{"roomID", match.roomId},
                                                               {"webSocket", session->UrlOf(kRoomPath)},
                                                               {"users", match.Users()}}));
        }
    });
}

// Goes by connections: a player who was matched but has not joined the room does not count, nor
// does one whose connection is still tied to a finished match.
bool MatchRooms::IsPlaying(int userId) const {
    return std::ranges::any_of(_visits, [userId](const auto& entry) {
        return entry.second.userId == userId && !entry.second.room->isOver;
    });
}

void MatchRooms::Forfeit(int userId) {
    const auto found = std::ranges::find_if(
        _rooms, [userId](const auto& entry) { return entry.second->match.FindSide(userId) != nullptr; });
    if (found == _rooms.end()) return;
    const std::shared_ptr<Room> room = found->second;
    // Before the battle has begun there is nothing to lose: the match is called off and co-op keys
    // go back. After that, the player who forfeits is the loser.
    if (HasBegun(*room)) {
        Finish(*room, *room->match.FindSide(userId));
    } else {
        CallOff(*room);
    }
}

void MatchRooms::OnEvent(const char* actionId, Action action, AfterEnd afterEnd) {
    _context.room.OnAction("kit/room.event", actionId, [this, action, afterEnd](Request& request) {
        // The room follows from the connection and not from the request's fields, so an event can
        // only act on the room that this connection has joined.
        const auto visit = _visits.find(request.From().GetId());
        Require(visit != _visits.end(), "notInRoom");
        Room& room = *visit->second.room;
        if (!room.isOver) return (this->*action)(request, room);

        // A client that was still loading the battle when the result came has ignored it, and would wait for
        // ever.
        const Record& result = room.match.FindSide(request.UserId())->result;
        // A match that was called off has no result, so a late event for it is refused whatever
        // its AfterEnd says.
        Require(result && afterEnd == AfterEnd::RepeatResult, "wrongState");
        _context.game.Push(request.UserId(), kFinish, result);
    });
}

void MatchRooms::Join(Request& request) {
    const auto found = _rooms.find(request.Int("roomID"));
    Require(found != _rooms.end() && found->second->match.FindSide(request.UserId()), "roomNotFound");
    Room& room = *found->second;
    // A connection has one visit at most; joining again overwrites it. The visit holds the room,
    // so it stays alive for late events.
    _visits[request.From().GetId()] = {found->second, request.UserId()};
    _context.scheduler.Cancel(room.abandonTimer);
    request.Answer("actionID", "game.join");
    request.Answer("state", HasBegun(room) ? "running" : "waiting");
    request.Answer("users", room.match.RoomUsers());
}

void MatchRooms::Ready(Request& request, Room& room) {
    room.match.FindSide(request.UserId())->isReady = true;
    // The first player to be ready starts the battle's clock and the second leaves it alone.
    // Starting it again would make the seconds too few, and timely reports would be refused as too
    // soon.
    if (!room.beganAt) room.beganAt = _context.scheduler.Now();
    request.Answer("isOwner", room.match.ownerId == request.UserId());
}

// The claim comes from the client that the realtime room has made its master, and that now runs the battle.
void MatchRooms::SetOwner(Request& request, Room& room) {
    // Without this, a repeated claim would make the owner its own predecessor, shut out the real
    // one and start the overlap afresh.
    if (room.match.ownerId == request.UserId()) return;
    const bool hasOwnerLeft = _relay.HasLeft(room.match.RoomName(), std::to_string(room.match.ownerId));
    Require(IsMaster(room, request.UserId()) || hasOwnerLeft, "notMaster");
    room.previousOwnerId = std::exchange(room.match.ownerId, request.UserId());
    room.ownerChangedAt = _context.scheduler.Now();
}

void MatchRooms::WaveStart(Request& request, Room& room) {
    // The sender is checked first because a successful TryStartWave moves the pace on to the next
    // wave, and a refused sender must not use one up.
    AcceptReport(request, room);
    Require(room.pace.TryStartWave(BattleSeconds(room)), kTooSoon);
    room.hasReports = true;
    ++room.match.wave;
}

void MatchRooms::MobDone(Request& request, Room& room) {
    Side* side = room.match.FindSide(request.Int("userID"));
    const int mobId = request.Has("mobID") ? request.Int("mobID") : 0;
    const bool isBoss = request.Flag("isBoss");
    Require(side != nullptr, kParamsWrong);
    AcceptReport(request, room);
    // Co-op has one set of lives, so leaks on either side count together in the first slot. In PvP
    // the second side has its own.
    int& leaks = room.leaks[room.match.isPvp && side == &room.match.sides[1] ? 1 : 0];
    Require(room.pace.CanLeak(BattleSeconds(room), isBoss, leaks), kTooSoon);
    room.hasReports = true;

    // A mob reported twice, for instance by the old and the new owner, costs lives once, and the
    // answer still gives the current count. Reports without an id cannot be told apart, so each of
    // them counts.
    if (mobId == 0 || room.leakedMobs.insert(mobId).second) {
        side->lives = std::max(0, side->lives - (isBoss ? kBossLives : 1));
        ++leaks;
    }
    // The shared lives of co-op are stored on both sides, so the two must be kept equal for
    // RoomUsers to show both players the same.
    if (!room.match.isPvp) room.match.OpponentOf(*side).lives = side->lives;
    request.Answer("userID", side->profile.id);
    request.Answer("val", side->lives);
    if (side->lives == 0) Finish(room, *side);
}

void MatchRooms::Leave(Request& request, Room& room) {
    Finish(room, *room.match.FindSide(request.UserId()));
}

void MatchRooms::EndVisit(Session::Id session) {
    // Taking the visit out first means that the searches below see only the other connections. The
    // extracted entry still holds the room, and is empty for a connection that never joined one.
    const auto ended = _visits.extract(session);
    if (!ended || ended.mapped().room->isOver) return;
    const auto& [room, userId] = ended.mapped();
    Side& side = *room->match.FindSide(userId);
    side.leftAt = _context.scheduler.Now();
    // A client gives up its realtime seat only once it is done with the match. If it then goes without a
    // word, its "game.leave" was lost, and the other player would wait for a result that never comes.
    const bool isStillThere = std::ranges::any_of(_visits, [&](const auto& entry) {
        // A player may have come back on a new connection before the old one ended; the match then
        // goes on.
        return entry.second.room == room && entry.second.userId == userId;
    });
    if (!isStillThere && HasBegun(*room) && _relay.HasLeft(room->match.RoomName(), std::to_string(userId))) {
        return Finish(*room, side);
    }
    if (!HasVisitors(*room)) AwaitAbandonment(room);
}

// No countdown is running when this is called: Start has only just made the room, and the visit
// that EndVisit ends began with a Join, which cancelled the last one.
void MatchRooms::AwaitAbandonment(const std::shared_ptr<Room>& room) {
    room->abandonTimer = _context.scheduler.After(kAbandonSeconds, [this, room] { Abandon(*room); });
}

// Only the client that runs the combat reports on it.
void MatchRooms::AcceptReport(const Request& request, const Room& room) const {
    const int userId = request.UserId();
    // If the owner changed at second 100, the previous one is still heard until just before 105.
    // IsMaster covers the other side of the handover, a new master whose claim has not arrived
    // yet.
    const bool wasOwner = userId == room.previousOwnerId &&
                          _context.scheduler.Now() - room.ownerChangedAt < kOwnerOverlapSeconds;
    Require(userId == room.match.ownerId || IsMaster(room, userId) || wasOwner, "wrongState");
}

double MatchRooms::BattleSeconds(Room& room) const {
    // Without any "game.ready" the battle counts from the opening of the room, the earliest it can
    // have begun. The value is stored, so a later "game.ready" does not move it.
    if (!room.beganAt) room.beganAt = room.openedAt;
    return _context.scheduler.Now() - *room.beganAt;
}

bool MatchRooms::IsMaster(const Room& room, int userId) const {
    const relay::Room* realtime = _relay.FindRoom(room.match.RoomName());
    const relay::Player* member = FindMember(realtime, userId);
    return member && member->seat == realtime->master;
}

// A client that reaches the battle by a rejoin sends no "game.ready", but does tell the realtime room.
bool MatchRooms::HasBegun(const Room& room) const {
    const relay::Room* realtime = _relay.FindRoom(room.match.RoomName());
    // One accepted report is proof enough. Otherwise both sides must have arrived, and as a bot
    // counts as arrived, its opponent alone decides.
    return room.hasReports || std::ranges::all_of(room.match.sides, [realtime](const Side& side) {
               const relay::Player* member = FindMember(realtime, side.profile.id);
               return side.profile.IsBot() || side.isReady ||
                      (member && member->properties.contains("Ready"));
           });
}

bool MatchRooms::HasVisitors(const Room& room) const {
    return std::ranges::any_of(_visits,
                               [&room](const auto& entry) { return entry.second.room.get() == &room; });
}

// The bot wins; of two players the one with fewer lives loses, or else the one who went first.
void MatchRooms::Abandon(Room& room) {
    const auto& [first, second] = room.match.sides;
    // Pairs compare lives first and times second: 2 lives lose to 3 whatever the times, and at 2
    // each, the side that left at 50 loses to the one that left at 60. If both are equal, the
    // second side loses.
    const bool firstLoses = second.profile.IsBot() ||
                            std::pair(first.lives, first.leftAt) < std::pair(second.lives, second.leftAt);
    Finish(room, firstLoses ? first : second);
}

void MatchRooms::Finish(Room& room, const Side& loser) {
    // Works on a copy, so the room stays undecided if the transaction fails. The loser belongs to
    // the room's own match and has to be looked up in the copy by its id.
    Match outcome = room.match;
    // Co-op has no winner: isPvp is false there, so both sides stay without a win, and the ledger
    // pays them by the wave.
    outcome.OpponentOf(*outcome.FindSide(loser.profile.id)).isWinner = outcome.isPvp;
    outcome = _ledger.Settle(std::move(outcome));
    // The callback takes its own share of the room, because Close erases the one in _rooms and
    // would otherwise destroy the room while it is in use.
    _context.database.AfterCommit([this, room = _rooms.at(outcome.roomId), outcome] {
        // The results go in before Close marks the room as over, since from then on OnEvent
        // answers late events from them.
        room->match = outcome;
        Close(*room);
        PushToRoom(*room, kFinish, MakeRecord({{"users", outcome.Users()}}));
        for (const Side& side : outcome.sides) {
            if (side.result) _context.game.Push(side.profile.id, kFinish, side.result);
        }
    });
}

void MatchRooms::CallOff(Room& room) {
    _ledger.CallOff(room.match.roomId);
    _context.database.AfterCommit([this, room = _rooms.at(room.match.roomId)] {
        Close(*room);
        PushToRoom(*room, "kit/room.dead", nullptr);
    });
}

void MatchRooms::Close(Room& room) {
    room.isOver = true;
    // A timer left running would act on a match that has ended: the abandon timer would try to
    // settle it again.
    _context.scheduler.Cancel(room.startTimer);
    _context.scheduler.Cancel(room.abandonTimer);
    _relay.Release(room.match.RoomName());
    _rooms.erase(room.match.roomId);
}

void MatchRooms::PushToRoom(const Room& room, const char* type, const Record& fields) {
    // Visits remain after Close until their connection ends, so the room's clients can still be
    // reached here although the room is no longer in _rooms.
    for (const auto& [id, visit] : _visits) {
        Session* session = visit.room.get() == &room ? _context.room.Find(id) : nullptr;
        if (session) session->Push(type, fields);
    }
}

}  // namespace pipfort::server
