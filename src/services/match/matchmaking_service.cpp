#include "services/match/matchmaking_service.h"

#include <array>

#include "api/parlo_api.h"
#include "api/parlo_api_room.h"
#include "app/routines/routine_controller.h"
#include "app/scenes.h"
#include "battle/realtime/i_relay_service.h"
#include "battle/realtime/realtime.h"
#include "data/expando_object.h"
#include "engine/scene/scene_manager.h"
#include "menu/main/tutorial_stage.h"
#include "net/answer.h"
#include "popups/i_popup_service.h"
#include "services/startup/i_server_service.h"
#include "services/startup/room_client.h"

namespace pipfort {
namespace {

constexpr auto kRoomType = "game";
constexpr double kRoomReloginSeconds = 0.5;
// Longer than the realtime room's owner may take to create it, for which a rejoin tries again and again.
constexpr double kRejoinWaitSeconds = 30;
// The waits before each new try of a rejoin's room connection: some 15 s in all, well within the rejoin's
// own.
constexpr std::array kRoomRetrySeconds{1.0, 2.0, 4.0, 8.0};

}  // namespace

MatchmakingService::MatchmakingService(IServerService& serverService, IRelayService& relayService,
                                       IPopupService& popupService, IDiceService& diceService)
    : _serverService(serverService),
      _relayService(relayService),
      _popupService(popupService),
      _diceService(diceService) {
    using Self = MatchmakingService;
    _subscriptions.Add<EventMessage::OnRelayJoinedLobby>(this, &Self::OnRelayJoinedLobby);
    _subscriptions.Add<EventMessage::OnServerResponse>(this, &Self::ProcessParloMessage);
    _subscriptions.Add<EventMessage::OnRoomResponse>(this, &Self::OnRoomResponse);
    _subscriptions.Add<EventMessage::OnSceneLoaded>(this, &Self::OnSceneLoaded);
    _subscriptions.Add<EventMessage::OnDisconnect>(this, &Self::OnDisconnect);
    _subscriptions.Add<EventMessage::OnJoinRoomFailed>(this, &Self::OnJoinRoomFailed);
    _subscriptions.Add<EventMessage::OnRelayLeftRoom>(this, &Self::OnRelayLeftRoom);
    _subscriptions.Add<EventMessage::GameOver>(this, &Self::GameOver);
    _subscriptions.Add<EventMessage::OnMasterClientSwitched>(this, &Self::OnMasterClientSwitched);
    _subscriptions.Add<EventMessage::OnPvPBusted>(this, &Self::OnPvPBusted);

    using namespace server_message;
    _serverMessages.On(kMatchmakingStart, this, &Self::OnMatchmakingStart);
    _serverMessages.On(kMatchmakingAdd, this, &Self::OnMatchmakingAdd);
    _serverMessages.On(kMatchmakingRemove, this, &Self::OnMatchmakingRemove);
    _serverMessages.On(kPrivateInvited, this, &Self::OnPrivateInvited);
    _serverMessages.On(kPrivateAccepted, this, &Self::OnPrivateAccepted);
    _serverMessages.On(kPrivateRefused, this, &Self::OnPrivateRefused);
    _serverMessages.On(kGameFinish, this, &Self::OnFinishGameResponse);

    _roomMessages.On(room_message::kUserLogin, this, &Self::OnRoomLogin);
    _roomMessages.On(room_message::kRoomJoin, this, &Self::OnRoomJoin);
    _roomMessages.On(room_message::kRoomEvent, this, &Self::OnRoomEvent);
    _roomMessages.On(room_message::kGameFinish, this, &Self::OnFinishRoomResponse);
    _roomMessages.On(room_message::kRoomDead, this, &Self::OnRoomDead);
}

void MatchmakingService::Dispose() {
    RequestLogout();
    _subscriptions.Clear();
    Log::Error("MatchmakingService is disposed");
}

void MatchmakingService::ProcessParloMessage(const Record& data, bool /*original*/) {
    _serverMessages.Route(data);
}

void MatchmakingService::OnMatchmakingAdd(const Incoming<>& message) {
    const std::string& errorCode = message.errorCode;
    if (errorCode == "wrongState" || errorCode == "notEnoughKeys") {
        RecoverFromWrongState();
        Log::Info("{}{}", kTag, errorCode == "wrongState" ? "WrongState" : "NotEnoughKeys");
    }
}

void MatchmakingService::OnSceneLoaded(int scene) {
    if (scene != kMainSceneIndex) return;
    _roomFinish = {};
    _isBot = _isInvited = _isGiveUp = false;
    RoomReconnect();
}

void MatchmakingService::OnDisconnect() {
    Log::Error("OnDisconnect");
    RequestLogout();
    // The battle scene is about to go. This keeps the seat, and hands the match to the other player
    // meanwhile.
    if (Realtime().InRoom()) Realtime().Disconnect();
}

void MatchmakingService::OnRelayLeftRoom() {
    _isMatchmakingStarted = false;
    // The other player never came. While the room connection lasts, the server would refuse the next search.
    if (_roomClient && SceneManager::ActiveScene().name == kMainSceneName) RecoverFromWrongState();
}

bool MatchmakingService::IsLocalMatch() {
    return Realtime().IsOfflineMode() || CurrentTutorialStage() <= TutorialStage::TrainingMatch;
}

// --- The search popup

void MatchmakingService::ShowSearchState(SearchState state, bool buttonLock) {
    const auto view = _popupService.GetPopup<IPopupMatchSearchingService>()->PopupMatchSearching();
    if (view) view->State(state, buttonLock);
}

void MatchmakingService::EndSearch(SearchState state) {
    ShowSearchState(state);
    _popupService.HidePopup<IPopupMatchSearchingService>();
}

// --- The queue

void MatchmakingService::MatchmakingAdd(bool isPvp, int gameID) {
    _matchState = MatchState::FastGame;
    if (IsLocalMatch()) return EnterRoom();

    _expectedPvP = isPvp;
    Log::Error("MatchmakingAdd");
    if (_isMatchmakingStarted) return Log::Error("Matchmaking already started");
    _isMatchmakingStarted = true;
    _isMatchmakingStopped = _isGameStarted = false;

    const std::string& region = Realtime().CloudRegion();
    Log::Error("MatchmakingAdd Region - {}", region);
    _serverService.Api()->Matchmaking().Add(kRoomType, gameID, isPvp, _isPvPBusted, region);
}

void MatchmakingService::MatchmakingRemove() {
    if (!_isMatchmakingStarted && !Realtime().InLobby()) {
        EventController::Invoke<EventMessage::StopMatchSearching>();
        Realtime().Disconnect();
    }
    if (_matchState == MatchState::CustomGame) {
        _expectedUserID = 0;
        EndSearch(SearchState::MENU_BTN_MATCH_CANCEL);
    } else {
        _serverService.Api()->Matchmaking().Remove();
    }
}

void MatchmakingService::OnMatchmakingRemove(const Incoming<>& message) {
    const std::string& errorCode = message.errorCode;
    if (_isGameStarted) return;
    Log::Error("OnMatchmakingRemove");
    if (errorCode != kErrorCodeOk) return;
    _isMatchmakingStarted = false;
    _isMatchmakingStopped = true;
    // An accepted invitation ends here too: its watchdog would otherwise cut the next search short.
    if (const RoutineTaskPtr watchdog = std::exchange(_startingMatchRoutine, nullptr)) {
        watchdog->Stop();
        _isInvited = false;
    }
    EndSearch(SearchState::MENU_BTN_MATCH_CANCEL);
}

void MatchmakingService::OnMatchmakingStart(const Incoming<MatchSettingsModel>& message) {
    if (message.errorCode != kErrorCodeOk) return;
    ShowSearchState(_isReconnect ? SearchState::MENU_BTN_MATCH_REJOIN : SearchState::MENU_BTN_MATCH_FOUND);
    if (!_isReconnect && _isMatchmakingStopped) return RequestLogout();

    auto settings = message.model;
    if (!settings || settings->users.empty() || (!_isReconnect && settings->users[0].isPvp != _expectedPvP)) {
        RequestLogout();
        return EndSearch(SearchState::MENU_BTN_MATCH_NOT_FOUND);
    }
    StartMatch(std::move(*settings));
}

void MatchmakingService::StartMatch(MatchSettingsModel settings) {
    _matchSettings = std::move(settings);
    _isMatchmakingStarted = _isGameStarted = true;
    _isGameOver = false;
    _gameFinish = {};
    _gameMode = _matchSettings.users.front().isPvp ? GameMode::PvP : GameMode::PvE;
    _roomConnectFailed = 0;
    if (CurrentTutorialStage() > TutorialStage::TrainingMatch) {
        Preferences::SetString(Prefs::RECONNECT, _matchSettings.ToJson());
    }
    ConnectToRoom();
}

// --- The room connection

void MatchmakingService::ConnectToRoom() {
    DropRoomConnection();
    _isRoomConnected = false;
    _roomClient = ParloRoomCommunicator::Create<RoomClient>(
        kRoomType, _matchSettings.roomID, _serverService.Server(), _matchSettings.webSocket);
    _roomClient->ConnectionSucceeded.Subscribe(this, &MatchmakingService::OnRoomConnected);
    _roomClient->ConnectionFailed.Subscribe(this, &MatchmakingService::OnRoomConnectionFailed);
    _roomClient->StartCommunicator();
    _roomApi = std::make_shared<ParloApiRoom>(_roomClient);
}

void MatchmakingService::OnRoomConnected() {
    _isRoomConnected = true;
    Log::Info("<color=green>[OnRoomResponse]: </color>OnRoomConnected");
}

// Any other failure of the room connection takes the game connection down with it, and the start-up road
// runs again. A saved match whose room server is gone would bring the player back here after every such run,
// for ever, so a rejoin that cannot reach its room server while the game server answers tries a few times
// more and then gives up. Dropping the room connection tells it that it was let go, and the game connection
// stays.
void MatchmakingService::OnRoomConnectionFailed(bool /*willRestore*/) {
    const Ref<ParloCommunicator> server = _serverService.Server();
    if (!_isReconnect || _isRoomConnected || !server || !server->Connected()) return;
    if (_roomConnectFailed < std::ssize(kRoomRetrySeconds)) {
        const double wait = kRoomRetrySeconds.at(_roomConnectFailed++);
        Log::Error("The room server of the saved match cannot be reached; trying again in {} s", wait);
        DropRoomConnection();
        _roomRetryRoutine = RoutineController::StartRoutine(RetryRoomConnectionRoutine(wait));
        return;
    }
    Log::Error("The room server of the saved match cannot be reached");
    GiveUpJoining();
}

Routine MatchmakingService::RetryRoomConnectionRoutine(double wait) {
    co_await WaitSeconds(wait);
    _roomRetryRoutine = nullptr;
    ConnectToRoom();
}

void MatchmakingService::RequestLogout() {
    if (const auto api = RoomApi()) api->User().Logout();
    DropRoomConnection();
    _isMatchmakingStarted = false;
}

void MatchmakingService::DropRoomConnection() {
    StopIfAny(_joinRoomFailedRoutine);
    StopIfAny(std::exchange(_roomRetryRoutine, nullptr));
    const Ref<RoomClient> client = std::exchange(_roomClient, {});
    if (!client) return;
    client->ConnectionSucceeded.Unsubscribe(this);
    client->ConnectionFailed.Unsubscribe(this);
    client->Dispose();
}

void MatchmakingService::RecoverFromWrongState() {
    if (SceneManager::ActiveScene().name == kGameSceneName) {
        RoutineController::StopAllRoutines();
        EventController::Invoke<EventMessage::Disconnect>(false);
        return;
    }
    if (_isInvited && _invite) InviteCancel(false, _invite->userID, _invite->gameID);
    ClearRejoinFlags();
    EndSearch(SearchState::MENU_BTN_MATCH_NOT_FOUND);
    ForgetSavedMatch();
    RequestLogout();
}

// --- Rejoining an interrupted match

void MatchmakingService::RoomReconnect() {
    Log::Error("Try to {}", std::string(Prefs::RECONNECT));
    auto saved = MatchSettingsModel::FromJson(Preferences::GetString(Prefs::RECONNECT));
    if (!saved || saved->users.empty()) {
        ForgetSavedMatch();
        ClearRejoinFlags();
        return;
    }
    Log::Error("RoomReconnect");
    _popupService.ShowPopup<IPopupMatchSearchingService>();
    ShowSearchState(SearchState::MENU_BTN_MATCH_REJOIN);
    _isReconnect = true;
    StopIfAny(_rejoinWatchdog);
    _rejoinWatchdog = RoutineController::StartRoutine(RejoinWatchdogRoutine(), "RejoinWatchdogRoutine");
    StartMatch(std::move(*saved));
}

// The realtime connection is tried again and again, and the popup's button is locked meanwhile. The saved
// match stays, so that the next start tries once more.
Routine MatchmakingService::RejoinWatchdogRoutine() {
    co_await WaitSeconds(kRejoinWaitSeconds);
    _rejoinWatchdog = nullptr;
    if (!_isReconnect || Realtime().InRoom() || SceneManager::ActiveScene().name != kMainSceneName) co_return;
    Log::Error("Rejoin timed out");
    ClearRejoinFlags();
    EndSearch(SearchState::MENU_BTN_CONNECTION_FAILED);
    RequestLogout();
}

// In the battle scene the room communicator repeats its login by itself.
Routine MatchmakingService::TryToReconnectRoutine() {
    if (SceneManager::ActiveScene().name != kMainSceneName) co_return;
    RequestLogout();
    co_await WaitSeconds(kRoomReloginSeconds);
    RoomReconnect();
}

void MatchmakingService::ClearRejoinFlags() {
    _isReconnect = false;
    _relayService.SetIsRegionSwitched(false);
}

void MatchmakingService::ForgetSavedMatch() {
    Preferences::DeleteKey(Prefs::RECONNECT);
    Preferences::DeleteKey(Prefs::ROUND_TIMER);
}

}  // namespace pipfort
