// Carries a match from the queue to its result, and holds what is known about it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/container/disposable.h"
#include "battle/dice/dice_attributes.h"
#include "battle/game_mode.h"
#include "battle/records/match_models.h"

namespace pipfort {

class ParloApiRoom;
struct InviteModel;

class IMatchmakingService : public IDisposable {
public:
    virtual const std::vector<DiceAttributes>& UserDeckList() const = 0;
    virtual const std::vector<DiceAttributes>& OpponentDeckList() const = 0;
    // For the rest of the match, for that side's dice of the type on the board and to come.
    virtual void SetDeckAim(bool isPlayer, DiceType type, DiceAttackTargetType aim) = 0;
    // Nothing in a match without a room server: the tutorial, or offline.
    virtual const std::optional<RoomDataModel>& RoomData() const = 0;
    virtual const RoomFinishModel& RoomFinish() const = 0;
    // Without a reward list until this match's result has arrived.
    virtual const GameFinishModel& GameFinish() const = 0;
    // Null until the first invitation.
    virtual const pipfort::InviteModel* InviteModel() const = 0;
    // Null without a room connection.
    virtual std::shared_ptr<ParloApiRoom> RoomApi() const = 0;

    virtual bool IsPvPBusted() const = 0;
    virtual pipfort::GameMode GameMode() const = 0;
    virtual bool IsBot() const = 0;
    virtual bool IsOwner() const = 0;
    virtual bool IsGiveUp() const = 0;
    // The match is an interrupted one that is being rejoined; its scene clears this once it has started.
    virtual bool IsReconnect() const = 0;
    virtual void SetIsReconnect(bool isReconnect) = 0;

    virtual void GameMobDone(bool isPlayer, bool isBoss) = 0;
    virtual void GameReadyRequest() = 0;
    virtual void MatchmakingAdd(bool isPvp, int gameID) = 0;
    virtual void MatchmakingRemove() = 0;
    virtual void GameLeave(bool isGiveUp) = 0;
    virtual void RequestLogout() = 0;

    virtual void PrivateInvite(int userID, bool isPvP) = 0;
    // The invitation that the popup shows, which need not be the one held by then.
    virtual void InviteAccept(const pipfort::InviteModel& invite) = 0;
    virtual void InviteCancel(bool isStillInvited, int userID, int gameID) = 0;
};

}  // namespace pipfort
