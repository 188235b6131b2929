// Carries one match at a time across the game server (queue, invitations, result), the match's room server
// (join, readiness, lives) and the realtime room. The queue and the rejoin are in matchmaking_service.cpp,
// the rooms in matchmaking_room.cpp and private matches in matchmaking_invites.cpp.
#pragma once

#include "app/bus/subscriptions.h"
#include "app/routines/routine_task.h"
#include "popups/match/popup_match_searching.h"
#include "services/match/i_matchmaking_service.h"
#include "services/match/invite_model.h"
#include "services/startup/server_messages.h"
#include "services/startup/server_module.h"

namespace pipfort {

class IDiceService;
class IPopupService;
class IRelayService;
class IServerService;
class RoomClient;

// The kind of match that is being arranged: through the queue, or by an invitation that this player sent.
enum class MatchState { FastGame = 0, CustomGame = 1 };

class MatchmakingService final : public IMatchmakingService, public ServerModule {
public:
    using Dependencies = Inject<IServerService, IRelayService, IPopupService, IDiceService>;

    MatchmakingService(IServerService& serverService, IRelayService& relayService,
                       IPopupService& popupService, IDiceService& diceService);

    void ProcessParloMessage(const Record& data, bool original) override;

    const std::vector<DiceAttributes>& UserDeckList() const override { return _userDeckList; }
    const std::vector<DiceAttributes>& OpponentDeckList() const override { return _opponentDeckList; }
    void SetDeckAim(bool isPlayer, DiceType type, DiceAttackTargetType aim) override;
    const std::optional<RoomDataModel>& RoomData() const override { return _roomData; }
    const RoomFinishModel& RoomFinish() const override { return _roomFinish; }
    const GameFinishModel& GameFinish() const override { return _gameFinish; }
    const pipfort::InviteModel* InviteModel() const override { return _invite ? &*_invite : nullptr; }
    std::shared_ptr<ParloApiRoom> RoomApi() const override { return _roomClient ? _roomApi : nullptr; }

    bool IsPvPBusted() const override { return _isPvPBusted; }
    pipfort::GameMode GameMode() const override { return _gameMode; }
    bool IsBot() const override { return _isBot; }
    bool IsOwner() const override { return _isOwner; }
    bool IsGiveUp() const override { return _isGiveUp; }
    bool IsReconnect() const override { return _isReconnect; }
    void SetIsReconnect(bool isReconnect) override { _isReconnect = isReconnect; }

    void GameMobDone(bool isPlayer, bool isBoss) override;
    void GameReadyRequest() override;
    void MatchmakingAdd(bool isPvp, int gameID) override;
    void MatchmakingRemove() override;
    void GameLeave(bool isGiveUp) override;
    void RequestLogout() override;

    void PrivateInvite(int userID, bool isPvP) override;
    void InviteAccept(const pipfort::InviteModel& invite) override;
    void InviteCancel(bool isStillInvited, int userID, int gameID) override;

    void Dispose() override;

private:
    using SearchState = PopupMatchSearching::MatchState;

    static constexpr const char* kTag = "<color=green>[MatchmakingController]: </color>";

    // The tutorial's match and offline ones need neither the game server nor a room server.
    static bool IsLocalMatch();
    static void ForgetSavedMatch();

    // Both do nothing while the search popup is not shown.
    void ShowSearchState(SearchState state, bool buttonLock = true);
    void EndSearch(SearchState state);

    void OnSceneLoaded(int scene);
    void OnDisconnect();
    void OnRelayLeftRoom();
    void OnPvPBusted() { _isPvPBusted = true; }

    // The queue.
    void OnMatchmakingAdd(const Incoming<>& message);
    void OnMatchmakingRemove(const Incoming<>& message);
    void OnMatchmakingStart(const Incoming<MatchSettingsModel>& message);
    void StartMatch(MatchSettingsModel settings);
    void ConnectToRoom();
    void OnRoomConnected();
    void OnRoomConnectionFailed(bool willRestore);
    Routine RetryRoomConnectionRoutine(double wait);
    void DropRoomConnection();
    void RecoverFromWrongState();

    // The rejoin.
    void RoomReconnect();
    void ClearRejoinFlags();
    Routine TryToReconnectRoutine();
    Routine RejoinWatchdogRoutine();

    // The rooms.
    void OnRoomResponse(const Record& data, bool original);
    void OnRoomLogin(const Incoming<>& message);
    void OnRoomJoin(const Incoming<RoomDataModel>& message);
    void OnRoomEvent(const Incoming<>& message);
    void OnRoomDead(const Incoming<>& message);
    void OnFinishRoomResponse(const Incoming<RoomFinishModel>& message);
    void OnFinishGameResponse(const Incoming<GameFinishModel>& message);
    Routine EarlyResultRoutine(Incoming<GameFinishModel> message);
    void EnterRoom();
    void StartLocalMatch();
    void JoinLocalRoom();
    void SetDice();
    void JoinRelayRoom(bool isRejoin);
    void OnRelayJoinedLobby();
    void OnJoinRoomFailed(short returnCode, const std::string& message);
    Routine OnJoinRoomFailedRoutine(short returnCode);
    // The way into the match is closed for good: the saved match goes, and the search ends.
    void GiveUpJoining();
    // The training match cannot be had, and the player is offered a new start.
    void GiveUpLocalMatch();
    void OnMasterClientSwitched(const std::string& userId);
    void GameOver();

    // Invitations.
    void OnPrivateInvited(const Incoming<pipfort::InviteModel>& message);
    void OnPrivateAccepted(const Incoming<pipfort::InviteModel>& message);
    void OnPrivateRefused(const Incoming<pipfort::InviteModel>& message);
    bool IsFresh(const pipfort::InviteModel& invite) const;
    // Nothing unless it is the invited player's, and in time.
    std::optional<pipfort::InviteModel> ReadAwaitedAnswer(
        const Incoming<pipfort::InviteModel>& message) const;
    Routine StartingMatchRoutine();

    IServerService& _serverService;
    IRelayService& _relayService;
    IPopupService& _popupService;
    IDiceService& _diceService;
    Subscriptions _subscriptions;
    ServerMessageRoutes _serverMessages;
    ServerMessageRoutes _roomMessages;

    std::vector<DiceAttributes> _userDeckList;
    std::vector<DiceAttributes> _opponentDeckList;
    MatchSettingsModel _matchSettings;
    std::optional<RoomDataModel> _roomData;
    RoomFinishModel _roomFinish;
    GameFinishModel _gameFinish;
    std::optional<pipfort::InviteModel> _invite;
    Ref<RoomClient> _roomClient;
    std::shared_ptr<ParloApiRoom> _roomApi;

    pipfort::GameMode _gameMode = pipfort::GameMode::PvP;
    MatchState _matchState = MatchState::FastGame;
    // The user whom this player has invited, or 0; and the mode asked for, by queue or invitation.
    int _expectedUserID = 0;
    bool _expectedPvP = false;

    // A queue entry or a match is under way.
    bool _isMatchmakingStarted = false;
    // The player has left the queue, so a start that still arrives is refused.
    bool _isMatchmakingStopped = false;
    // A start has been accepted, so a late answer to a cancel is ignored.
    bool _isGameStarted = false;
    // The room's death is no news any more.
    bool _isGameOver = false;
    bool _isInvited = false;
    bool _isReconnect = false;
    bool _isBot = false;
    bool _isOwner = false;
    bool _isGiveUp = false;
    bool _isPvPBusted = false;
    // The current room connection has been open at some time.
    bool _isRoomConnected = false;
    // Room connections of this match that failed before they opened.
    int _roomConnectFailed = 0;

    int _joinRoomFailed = 0;
    RoutineTaskPtr _joinRoomFailedRoutine;
    RoutineTaskPtr _startingMatchRoutine;
    RoutineTaskPtr _rejoinWatchdog;
    RoutineTaskPtr _roomRetryRoutine;
};

}  // namespace pipfort
