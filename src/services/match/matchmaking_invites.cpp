// Private matches: after an acceptance both players queue under the invitation's game id, and are paired.
#include "api/parlo_api.h"
#include "app/prefs.h"
#include "app/routines/routine_controller.h"
#include "engine/runtime/time.h"
#include "menu/battle_page/menu_battle.h"
#include "menu/main/main_scene_manager.h"
#include "net/answer.h"
#include "net/net_log.h"
#include "popups/i_popup_service.h"
#include "services/match/matchmaking_service.h"
#include "services/startup/i_server_service.h"

namespace pipfort {
namespace {

// IsFresh includes the limit: an age of 300 seconds still passes, 301 does not.
constexpr double kInviteLifeSeconds = 5 * 60;
// How long an accepted match may take to reach EnterRoom, which stops the wait, before the search
// is given up.
constexpr double kStartWaitSeconds = 10;

// Does nothing outside the main scene, because the search is started through its battle page.
void StartSearchInMenu(bool isPvP, int gameID) {
    const auto menu = MainSceneManager::Instance();
    if (!menu) return;
    isPvP ? menu->menuBattle->StartPvPMatch(gameID) : menu->menuBattle->StartPvEMatch(gameID);
}

}  // namespace

// A device clock that is behind the server's makes no invitation stale.
bool MatchmakingService::IsFresh(const pipfort::InviteModel& invite) const {
    // UnixEpoch() is used as the device clock's lead over the server in milliseconds. With a
    // device time of 1400 s and a lead of 100000, now is 1300, so an invitation made at 1000 is
    // 300 seconds old and still fresh.
    const std::int64_t now = Time::UtcSeconds() - _serverService.UnixEpoch() / 1000;
    return static_cast<double>(now) - static_cast<double>(invite._ts) <= kInviteLifeSeconds;
}

// --- Inviting

void MatchmakingService::PrivateInvite(int userID, bool isPvP) {
    // These are recorded before the request goes out, because the replies are checked against
    // them.
    _expectedPvP = isPvP;
    _matchState = MatchState::CustomGame;
    _expectedUserID = userID;
    const auto onAnswer = [this, userID](const std::string& errorCode) {
        // The player may have cancelled while the answer was on its way.
        if (userID != _expectedUserID) return;
        if (errorCode == kErrorCodeOk) {
            ShowSearchState(SearchState::MENU_BTN_MATCH_WAIT_FOR_RESPONSE, false);
            Log::Error("invite sent to {}", userID);
        } else if (errorCode == "userOffline") {
            EndSearch(SearchState::MENU_BTN_MATCH_USER_OFFLINE);
            Log::Error("user {} is offline", userID);
        }
    };
    _serverService.Api()->Action().PrivateInvite(userID, isPvP, WhileAlive(onAnswer));
}

// Gives the answer only if it is readable, free of error, from the player last invited and still
// fresh. Both handlers below rely on it to ignore the rest.
std::optional<InviteModel> MatchmakingService::ReadAwaitedAnswer(
    const Incoming<pipfort::InviteModel>& message) const {
    auto answer = message.model;
    if (!answer) return std::nullopt;
    if (answer->errorCode != kErrorCodeOk) {
        Log::Error("{}", answer->errorCode);
        return std::nullopt;
    }
    return answer->userID == _expectedUserID && IsFresh(*answer) ? answer : std::nullopt;
}

void MatchmakingService::OnPrivateAccepted(const Incoming<pipfort::InviteModel>& message) {
    auto answer = ReadAwaitedAnswer(message);
    if (!answer) return;
    _invite = std::move(answer);
    // The mode is the one this player asked for, while the game id comes from the answer, so that
    // both players queue under the same id.
    StartSearchInMenu(_expectedPvP, _invite->gameID);
}

void MatchmakingService::OnPrivateRefused(const Incoming<pipfort::InviteModel>& message) {
    // The state check keeps a late refusal from ending a search of another kind.
    if (ReadAwaitedAnswer(message) && _matchState == MatchState::CustomGame) {
        EndSearch(SearchState::MENU_BTN_MATCH_USER_REFUSED);
    }
}

// --- Being invited

void MatchmakingService::OnPrivateInvited(const Incoming<pipfort::InviteModel>& message) {
    auto invite = message.model;
    if (!invite) return;
    // Another open invitation, a running search, a scene other than the main one and a local match
    // all count as busy.
    const bool isBusy =
        _isInvited || _isMatchmakingStarted || !MainSceneManager::Instance() || IsLocalMatch();
    if (isBusy || Preferences::GetInt(Prefs::OPTIONS_CUSTOM_GAME, 1) == 0) {
        // Passing the present flag keeps an invitation that is already on show alive while this
        // newer one is refused.
        return InviteCancel(_isInvited, invite->userID, invite->gameID);
    }
    Log::Error("{}", MaskedJson(message.data));
    // Checked after the busy test, so an idle player's stale or failed invitation is dropped
    // without a refusal being sent.
    if (invite->errorCode != kErrorCodeOk || !IsFresh(*invite)) return;
    _isInvited = true;
    _invite = std::move(invite);
    _popupService.ShowPopup<IPopupInviteService>();
}

void MatchmakingService::InviteCancel(bool isStillInvited, int userID, int gameID) {
    _isInvited = isStillInvited;
    // The callback captures nothing, so unlike the others here it needs no WhileAlive.
    _serverService.Api()->Action().PrivateRefuse(userID, gameID, [](const std::string& errorCode) {
        if (errorCode == kErrorCodeOk) Log::Error("InviteCanceled");
    });
}

void MatchmakingService::InviteAccept(const pipfort::InviteModel& invite) {
    if (!_invite) return;
    const auto onAnswer = [this](const std::string& errorCode) {
        if (errorCode != kErrorCodeOk) return;
        // The countdown starts with the server's answer, not with the tap. EnterRoom finds the
        // routine through this handle and stops it when the match comes.
        _startingMatchRoutine =
            RoutineController::StartRoutine(StartingMatchRoutine(), "StartingMatchRoutine");
        Log::Error("InviteAccepted");
    };
    _serverService.Api()->Action().PrivateAccept(invite.userID, invite.gameID, WhileAlive(onAnswer));
    // The search starts without waiting for the answer above, and uses the invitation passed in,
    // not _invite.
    StartSearchInMenu(invite.isPvp, invite.gameID);
}

// The inviter may have cancelled, of which nobody is told.
Routine MatchmakingService::StartingMatchRoutine() {
    co_await WaitSeconds(kStartWaitSeconds);
    // The wait is over, so the handle is dropped before the search is undone, leaving nothing for
    // EnterRoom to stop.
    _startingMatchRoutine = nullptr;
    EndSearch(SearchState::MENU_BTN_MATCH_NOT_FOUND);
    _joinRoomFailed = 0;
    _isInvited = false;
    RequestLogout();
}

}  // namespace pipfort
