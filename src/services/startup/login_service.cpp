/*
 * Listens for the outcome of a login and then runs two routines in turn: the first checks the
 * tables once a second, the second waits for a connection ID and loads the main scene. Tables that
 * fail are announced with the Disconnect event, which the server service handles like a connection
 * that will not be restored.
 */
#include "services/startup/login_service.h"

#include "api/tables/parlo_tables.h"
#include "app/async_scene_loader.h"
#include "app/routines/routine_controller.h"
#include "app/scenes.h"
#include "data/expando_object.h"
#include "engine/base/log.h"
#include "net/session/parlo_communicator.h"
#include "services/analytics/analytics_tracker.h"

namespace pipfort {
namespace {

// Beyond this many fruitless checks, one a second, the next is the last.
constexpr int kTableChecksTolerated = 14;

}  // namespace

// Subscribes to the communicator that is current at the time of the call, so each new one needs a
// call of its own, made before it starts.
void LoginService::LoginInit() {
    const auto server = _serverService.Server();
    server->LoginSucceeded.Subscribe(this, &LoginService::OnLogin);
    server->ConnectionFailed.Subscribe(this, &LoginService::OnGameConnectionFailed);
}

void LoginService::OnLogin() {
    RoutineController::StartRoutine(TablesRoutine(), "TablesRoutine");
}

// Just records the failure; the server service listens to the same signal and does the
// reconnecting.
void LoginService::OnGameConnectionFailed(bool /*willRestore*/) {
    TrackLogin("fail", "connect");
    Log::Info("Game Connection failed");
}

Routine LoginService::TablesRoutine() {
    Log::Error("Loading Tables");
    // The count starts at 0 and each check follows a wait, so with 14 tolerated the loop gives up
    // at count 15, on the sixteenth check.
    for (_tableLoadFailCount = 0;; ++_tableLoadFailCount) {
        Log::Error("Loading Tables {} {}", _tableLoadFailCount, _serverService.Tables()->LoadingFailed());
        co_await WaitSeconds(1);
        if (_serverService.Tables()->Loaded()) break;
        if (_tableLoadFailCount > kTableChecksTolerated || _serverService.Tables()->LoadingFailed()) {
            Log::Error("Tables loading failed");
            // False means that nothing will restore the connection; the server service ignores the
            // event when it is true.
            EventController::Invoke<EventMessage::Disconnect>(false);
            co_return;
        }
    }
    EventController::Invoke<EventMessage::OnTablesLoaded>();
    Log::Error("Login to ParloServer");
    RoutineController::StartRoutine(OnLoginRoutine(), "OnLoginRoutine");
}

Routine LoginService::OnLoginRoutine() {
    while (!_serverService.ConnectionID()) co_await NextFrame();
    Log::Error("Logged in to ParloServer");
    const auto server = _serverService.Server();
    // Dropped once the login is through, so that a later login on this same communicator does not
    // load the menu again.
    server->LoginSucceeded.Unsubscribe(this);
    server->ConnectionFailed.Unsubscribe(this);
    Log::Warning("ConnectionID {}", _serverService.ConnectionID().value_or(""));
    TrackLogin("success", "onstart");
    AsyncSceneLoader::Instance()->LoadAsyncScene(kMainSceneName, false);
}

void LoginService::TrackLogin(const char* result, const char* type) const {
    AnalyticsTracker::TrackEvent(
        AnalyticsTracker::EVENT_SERVER_LOGIN,
        MakeRecord({{"result", result}, {"type", type}, {"connectionId", _serverService.ConnectionID()}}));
}

}  // namespace pipfort
