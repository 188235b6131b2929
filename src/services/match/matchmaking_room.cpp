// A match from the room server's welcome, through the realtime room, to its result.
#include <algorithm>
#include <limits>

#include "api/parlo_api_room.h"
#include "app/async_scene_loader.h"
#include "app/debug_mode.h"
#include "app/prefs.h"
#include "app/routines/routine_controller.h"
#include "app/scenes.h"
#include "battle/realtime/i_relay_service.h"
#include "battle/realtime/realtime.h"
#include "battle/realtime/relay_events.h"
#include "data/expando_object.h"
#include "engine/runtime/random.h"
#include "engine/scene/scene_manager.h"
#include "menu/collection/i_dice_service.h"
#include "net/answer.h"
#include "net/auth/parlo_auth_communicator.h"
#include "net/net_log.h"
#include "popups/i_popup_service.h"
#include "services/match/match_decks.h"
#include "services/match/matchmaking_service.h"

namespace pipfort {
namespace {

// The user id that marks the second user of a room as a bot.
constexpr int kBotID = -1;
// The first attempt is not counted: nine failures are each followed by another try, and the tenth
// gives up.
constexpr int kJoinRetries = 9;
constexpr double kJoinRetrySeconds = 1;
// GameMobDone sends this or the boss value as the damage.
constexpr int kLivesPerMob = 1;
constexpr int kLivesPerBoss = 2;

bool IsLocalUser(const RoomJoinUser& user) {
    return user.id == ParloAuthCommunicator::UserID();
}

// Gives an empty region when no user is marked as the owner.
std::string OwnerRegion(const RoomDataModel& room) {
    const auto owner = std::ranges::find_if(room.users, &RoomJoinUser::isOwner);
    return owner == room.users.end() ? std::string() : owner->region;
}

}  // namespace

void MatchmakingService::OnRoomResponse(const Record& data, bool /*original*/) {
    // Only the log gets the masked form; the handlers are routed the data as it came.
    Log::Info("<color=green>[OnRoomResponse]: </color>OnRoomResponse {}", MaskedJson(data));
    _roomMessages.Route(data);
}

void MatchmakingService::OnRoomLogin(const Incoming<>& message) {
    const std::string& errorCode = message.errorCode;
    // The server still holds the earlier session, so joining goes on through the reconnect
    // routine.
    if (errorCode == "userDisconnecting") {
        Log::Error("userDisconnecting");
        RoutineController::StartRoutine(TryToReconnectRoutine(), "TryToReconnectRoutine");
    } else if (errorCode == "wrongToken") {
        Log::Error("wrongToken");
    }
}

void MatchmakingService::OnRoomDead(const Incoming<>& /*message*/) {
    // Once the game is over, a dead room is expected and needs no recovery.
    if (!_isGameOver) RecoverFromWrongState();
}

// --- Into the realtime room

void MatchmakingService::OnRoomJoin(const Incoming<RoomDataModel>& message) {
    const std::string& errorCode = message.errorCode;
    if (errorCode == "wrongState") return Log::Info("{}OnRoomJoin => wrongState", kTag);
    if (errorCode == "roomNotFound") {
        Log::Error("roomNotFound");
        return RecoverFromWrongState();
    }
    if (errorCode != kErrorCodeOk) return;
    const std::string& actionID = message.actionID;
    if (actionID != "game.join") return Log::Error("{}", actionID);

    auto room = message.model;
    // EnterRoom reads the second user without a check, so a room with fewer than two must not get
    // past this line.
    if (!room || room->users.size() < 2) return RecoverFromWrongState();
    _roomData = std::move(room);
    EnterRoom();
}

void MatchmakingService::EnterRoom() {
    // Stops the countdown begun by InviteAccept. Left running, it would end the search and request
    // a logout after the match had been found.
    StopIfAny(std::exchange(_startingMatchRoutine, nullptr));
    _joinRoomFailed = 0;
    _isOwner = false;
    // Must come before the loop, since a local match may have no room data to read.
    if (IsLocalMatch()) return StartLocalMatch();

    for (const RoomJoinUser& user : _roomData->users) {
        // The user's id decides which side gets the deck, so the order of the users does not
        // matter here. For the bot check below it does.
        if (IsLocalUser(user)) _isOwner = user.isOwner;
        (IsLocalUser(user) ? _userDeckList : _opponentDeckList) = DeckOf(user, _diceService.AllDiceList());
    }
    // In debug mode the decks just built from the room are replaced on both sides.
    if (DebugMode::debugMode) SetDice();
    _isBot = _roomData->users[1].id == kBotID;

    Log::Error("Am i owner: {} \nroomID: {}", _isOwner, _matchSettings.roomID);
    // Only an owner who is not rejoining creates the room, with one place against a bot and two
    // otherwise. Everyone else joins by the same name, which is the room id as text.
    if (_isOwner && !_isReconnect) {
        _relayService.CreateRoom(std::to_string(_matchSettings.roomID), _isBot ? 1 : 2, _gameMode);
    } else {
        JoinRelayRoom(_isReconnect);
    }
}

void MatchmakingService::StartLocalMatch() {
    if (Realtime().IsOfflineMode()) _isBot = true;
    SetDice();
    // Debug mode stops here with its decks set and no room joined.
    if (DebugMode::debugMode) return;
    JoinLocalRoom();
}

void MatchmakingService::JoinLocalRoom() {
    // A new name is drawn on every call, so a retry after a clash tries a different room.
    const int roomID = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    _relayService.JoinOrCreateRoom(std::to_string(roomID), 1, _gameMode);
}

void MatchmakingService::SetDice() {
    std::vector<DiceType> types;
    if (Realtime().IsOfflineMode() || DebugMode::debugMode) types = DebugMode::diceTypeList;
    // LocalDeck runs once and its result goes to both sides, so they share the random draws too.
    // With no types it gives the training deck.
    _userDeckList = _opponentDeckList = LocalDeck(std::move(types), _diceService.AllDiceList());
}

// Changes the match's own copy and not the catalogue, so the next match starts with the
// catalogue's aims. A type that is not in the deck is ignored.
void MatchmakingService::SetDeckAim(bool isPlayer, DiceType type, DiceAttackTargetType aim) {
    auto& deck = isPlayer ? _userDeckList : _opponentDeckList;
    const auto entry = std::ranges::find(deck, type, &DiceAttributes::diceType);
    if (entry != deck.end()) entry->attackTargetType = aim;
}

void MatchmakingService::JoinRelayRoom(bool isRejoin) {
    // The owner's region comes from the room data, so without it there is nothing to join.
    if (!_roomData) return;
    const std::string roomName = std::to_string(_matchSettings.roomID);
    if (isRejoin) {
        _relayService.RejoinRoom(OwnerRegion(*_roomData), roomName);
    } else {
        _relayService.JoinRoom(OwnerRegion(*_roomData), roomName, _gameMode);
    }
}

void MatchmakingService::OnRelayJoinedLobby() {
    // Only a lobby reached by a change of region leads on to a join here. The rejoin flag is read
    // again so that the interrupted attempt goes on in the same manner.
    if (!_relayService.IsRegionSwitched()) return;
    Log::Error("{}", _isReconnect ? "IsReconnect" : "IsRegionSwitched");
    JoinRelayRoom(_isReconnect);
}

void MatchmakingService::OnJoinRoomFailed(short returnCode, const std::string& /*message*/) {
    _joinRoomFailedRoutine =
        RoutineController::StartRoutine(OnJoinRoomFailedRoutine(returnCode), "OnJoinRoomFailedRoutine");
}

Routine MatchmakingService::OnJoinRoomFailedRoutine(short returnCode) {
    // The pause comes before each retry, and also before giving up.
    co_await WaitSeconds(kJoinRetrySeconds);
    if (IsLocalMatch()) {
        // Its room's name is drawn by chance, and may be another player's.
        if (++_joinRoomFailed <= kJoinRetries) {
            JoinLocalRoom();
            co_return;
        }
        Log::Error("OnJoinRoomFailed");
        GiveUpLocalMatch();
        co_return;
    }
    // A missing room is usually one that its owner has yet to create.
    if (returnCode == relay::join_error::kNoSuchRoom && ++_joinRoomFailed <= kJoinRetries) {
        // A failed rejoin is tried again as a plain join. Error codes other than a missing room
        // skip the retries and give up at once.
        JoinRelayRoom(false);
        co_return;
    }
    Log::Error("OnJoinRoomFailed");
    GiveUpJoining();
}

void MatchmakingService::GiveUpJoining() {
    ForgetSavedMatch();
    if (!_popupService.GetPopup<IPopupMatchSearchingService>()->PopupMatchSearching())
        Log::Error("PopupMatchSearching popup is null");
    EndSearch(SearchState::MENU_BTN_MATCH_NOT_FOUND);
    ClearRejoinFlags();
    // The next search gets its full number of retries again.
    _joinRoomFailed = 0;
    _isInvited = false;
    RequestLogout();
}

// The training match starts under the loading screen, which hides the search popup and a menu that is not
// ready for a player who has yet to play it. The way on is a new start, and the battle page's next lobby join
// must not start the match behind the popup.
void MatchmakingService::GiveUpLocalMatch() {
    _joinRoomFailed = 0;
    EventController::Invoke<EventMessage::StopMatchSearching>();
    EndSearch(SearchState::MENU_BTN_MATCH_NOT_FOUND);
    _popupService.ShowPopup<IPopupDisconnectService>();
}

// --- During the match

void MatchmakingService::GameReadyRequest() {
    // The start comes back as the "game.ready" event, on which OnRoomEvent starts the game.
    if (const auto api = RoomApi()) api->Room().GameReady();
}

void MatchmakingService::OnMasterClientSwitched(const std::string& userId) {
    const auto api = RoomApi();
    // Both clients may hear of the switch, but only the one that is now master claims ownership.
    // _isOwner changes when the server confirms it in OnRoomEvent.
    if (api && userId == Realtime().LocalPlayer().userId && Realtime().IsMasterClient()) {
        api->Room().GameSetOwner();
    }
}

void MatchmakingService::OnRoomEvent(const Incoming<>& message) {
    const std::string& errorCode = message.errorCode;
    const std::string& actionID = message.actionID;
    if (errorCode == kErrorCodeOk && actionID == "game.ready") {
        Log::Error("game.ready");
        EventController::Invoke<EventMessage::StartGame>();
    } else if (errorCode == kErrorCodeOk && actionID == "game.setOwner") {
        Log::Error("game.setOwner");
        _isOwner = true;
    } else if (errorCode == "wrongState") {
        Log::Info("{} WrongState", kTag);
    } else if (errorCode == "notInRoom") {
        Log::Info("{} NotInRoom", kTag);
        // Of the two errors only this one recovers, since the server no longer has the player in a
        // room. A wrong state is just logged.
        RecoverFromWrongState();
    }
}

void MatchmakingService::GameMobDone(bool isPlayer, bool isBoss) {
    // With canLose off, no damage is sent and the server is told nothing.
    if (!DebugMode::canLose || IsLocalMatch()) return;
    // The side is inverted for the relay event but not for the room request below.
    // GameMobDone(true, true) sends false with 2 lives, and then reports the local user's id.
    relay_event::kPlayerDamage.Send(!isPlayer, isBoss ? kLivesPerBoss : kLivesPerMob);

    const auto api = RoomApi();
    if (!api || !_roomData) return;
    // The first user who is not the local one counts as the opponent; without one the server is
    // not told.
    const auto opponent = std::ranges::find_if_not(_roomData->users, IsLocalUser);
    if (opponent == _roomData->users.end()) return;
    api->Room().GameMobDone(0, isPlayer ? ParloAuthCommunicator::UserID() : opponent->id, isBoss);
}

// --- The end

void MatchmakingService::GameLeave(bool isGiveUp) {
    Log::Error("GameLeave");
    ForgetSavedMatch();
    // The other client is told before the local listeners act on the end of the game.
    relay_event::kGameOver.Send();
    EventController::Invoke<EventMessage::GameOver>();

    // No server will send a result for a local match.
    if (IsLocalMatch()) {
        AsyncSceneLoader::Instance()->LoadAsyncScene(kMainSceneName, false, AsyncSceneLoader::HidePanel);
        return;
    }
    // Recorded only for server matches, whose result comes later as a message; the local branch
    // has already returned.
    _isGiveUp = isGiveUp;
    if (const auto api = RoomApi()) api->Room().GameLeave();
}

void MatchmakingService::GameOver() {
    Realtime().LeaveRoom(false);
    // From here on OnRoomDead no longer tries to recover the match.
    _isGameOver = true;
}

void MatchmakingService::OnFinishRoomResponse(const Incoming<RoomFinishModel>& message) {
    Log::Error("OnFinishRoomResponse {}", MaskedJson(message.data));
    _isGameOver = true;
    // A result that cannot be read becomes an empty model, so data of an earlier match does not
    // remain.
    _roomFinish = message.model.value_or(RoomFinishModel());
}

void MatchmakingService::OnFinishGameResponse(const Incoming<GameFinishModel>& message) {
    if (message.errorCode != kErrorCodeOk || IsLocalMatch()) return;
    // The result can arrive before the game scene is active. In a realtime room it is held by the
    // routine below, otherwise it is dropped.
    if (SceneManager::ActiveScene().name != kGameSceneName) {
        if (Realtime().InRoom())
            RoutineController::StartRoutine(EarlyResultRoutine(message), "EarlyResultRoutine");
        return;
    }
    EventController::Invoke<EventMessage::GameOver>();
    Log::Error("OnFinishGameResponse {}", MaskedJson(message.data));
    // Even a result that cannot be read gets its popup, which is the way back to the menu.
    _gameFinish = message.model.value_or(GameFinishModel());
    // The match is finished, so there is nothing left to rejoin.
    Preferences::DeleteKey(Prefs::RECONNECT);

    if (_gameMode == GameMode::PvE) {
        _popupService.ShowPopup<IPopupResultsPVEService>();
    } else {
        _popupService.ShowPopup<IPopupResultsService>({_gameFinish.isWin});
        // The flag is cleared only after the results popup has been requested, and a PvE result
        // leaves it alone.
        _isPvPBusted = false;
    }
}

// The match has ended while its scene is loading. Without the result there would be no way out of that scene.
Routine MatchmakingService::EarlyResultRoutine(Incoming<GameFinishModel> message) {
    while (_roomClient && SceneManager::ActiveScene().name != kGameSceneName) co_await NextFrame();
    // The message is held by value because the caller's reference does not outlast the wait. The
    // game scene is active by now, so the handler goes on to the popup. A room client that has
    // gone ends the wait without one.
    if (_roomClient) OnFinishGameResponse(message);
}

}  // namespace pipfort
