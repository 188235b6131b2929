// The running matches and their room connections. Combat is the clients' business; the room counts the
// lives and waves they report, and decides when and how a match ends.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "server/core/scheduler.h"
#include "server/core/session.h"
#include "server/match/match_ledger.h"
#include "server/match/match_pace.h"

namespace pipfort::server {

class Relay;
class Request;

class MatchRooms {
public:
    MatchRooms(Context& context, Relay& relay);

    // Opens the match and tells its players where to go.
    void Start(Match match);

    // Whether the player has a room connection to a running match.
    bool IsPlaying(int userId) const;
    // For a player who has turned to another game: gives up the match that still keeps a seat, if any.
    void Forfeit(int userId);

private:
    struct Room {
        Match match;
        MatchPace pace;
        double openedAt = 0;
        // The first "game.ready": no client runs the battle sooner. The opening, if a report came first.
        std::optional<double> beganAt;
        // Those that have cost lives; the game names none, with 0.
        std::set<int> leakedMobs;
        // How many mobs have cost lives, of each side; co-op shares them on the first.
        std::array<int, 2> leaks{};
        bool isOver = false;
        // A report has been taken, so the battle is on whoever did or did not say that they were ready.
        bool hasReports = false;
        double ownerChangedAt = 0;
        int previousOwnerId = 0;
        Scheduler::TimerId startTimer = 0;
        Scheduler::TimerId abandonTimer = 0;
    };

    // A connection stays with its room after the end, since requests may still be on their way.
    struct Visit {
        std::shared_ptr<Room> room;
        int userId = 0;
    };

    using Action = void (MatchRooms::*)(Request&, Room&);
    enum class AfterEnd { Refuse, RepeatResult };

    void OnEvent(const char* actionId, Action action, AfterEnd afterEnd);
    void Join(Request& request);
    void Ready(Request& request, Room& room);
    void SetOwner(Request& request, Room& room);
    void WaveStart(Request& request, Room& room);
    void MobDone(Request& request, Room& room);
    void Leave(Request& request, Room& room);
    void EndVisit(Session::Id session);

    void AcceptReport(const Request& request, const Room& room) const;
    double BattleSeconds(Room& room) const;
    bool IsMaster(const Room& room, int userId) const;
    bool HasBegun(const Room& room) const;
    bool HasVisitors(const Room& room) const;
    void AwaitAbandonment(const std::shared_ptr<Room>& room);
    void Abandon(Room& room);
    void Finish(Room& room, const Side& loser);
    void CallOff(Room& room);
    void Close(Room& room);
    void PushToRoom(const Room& room, const char* type, const Record& fields);

    Context& _context;
    Relay& _relay;
    MatchLedger _ledger;
    std::map<int, std::shared_ptr<Room>> _rooms;  // The running ones, by room id.
    std::map<Session::Id, Visit> _visits;
};

}  // namespace pipfort::server
