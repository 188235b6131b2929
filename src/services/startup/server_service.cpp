/*
 * Runs each start-up pass: it obtains the configuration, creates a communicator, lets the login
 * service subscribe to it, starts it and begins to load the tables. A pass begins when the start
 * scene has loaded, and a final loss of the connection leads back there through Reconnect. The
 * communicator, API and tables are replaced by each pass that gets as far as ServerInit, while the
 * connection ID, the reconnect flag and the restart counter carry over.
 */
#include "services/startup/server_service.h"

#include "api/parlo_api.h"
#include "api/tables/parlo_tables.h"
#include "app/async_scene_loader.h"
#include "app/build_settings.h"
#include "app/composition_root.h"
#include "app/routines/routine_controller.h"
#include "app/scenes.h"
#include "data/data_error.h"
#include "data/expando_object.h"
#include "engine/base/log.h"
#include "engine/scene/scene_manager.h"
#include "net/auth/advertising_id_auth_provider.h"
#include "net/auth/device_id_auth_provider.h"
#include "net/auth/facebook_auth_provider.h"
#include "net/auth/parlo_auth_communicator.h"
#include "net/parlo_config.h"
#include "platform/facility.h"
#include "platform/reachability.h"
#include "services/analytics/analytics_tracker.h"
#include "services/startup/app_config.h"
#include "services/startup/server.h"

namespace pipfort {
namespace {

using Tracker = AnalyticsTracker;

constexpr int kAutomaticRestarts = 3;
constexpr float kPauseBeforeConnecting = 2;

void ApplyServerConfig() {
    try {
        ParloConfig::InitFromJSON(AppConfig::GetServerConfig());
    } catch (const DataError& failure) {
        Log::Error("[AppConfig] {}; the built-in configuration is used", failure.what());
        ParloConfig::Init(AppConfig::GetConfig());
    }
    // The mode follows the client key in use, so a remote configuration with the development key
    // turns developer mode on, and AppConfig::GetConfig then describes the development backend.
    CompositionRoot::developerMode =
        ParloConfig::Instance().ClientKey() == kBuildSettings.development.clientKey;
}

}  // namespace

// What outlasts a pass is subscribed here, once. The signals of a communicator are subscribed in
// ServerInit, because each pass makes a new one.
ServerService::ServerService(LazyService<ILoginService>& lazyLoginService, IPopupService& popupService)
    : _lazyLoginService(lazyLoginService), _popupService(popupService) {
    EventController::AddListener<EventMessage::OnSceneLoaded>(this, &ServerService::OnSceneLoaded);
    EventController::AddListener<EventMessage::OnServerResponse>(this, &ServerService::ProcessParloMessage);
    _serverMessages.On(server_message::kUserLogin, this, &ServerService::OnUserLogin);
    // Shares the handler of the communicator's own failure signal, so that other code, such as the
    // login service, can end a pass by raising the event.
    EventController::AddListener<EventMessage::Disconnect>(this, &ServerService::OnConnectionFailed);
    ParloAuthCommunicator::AddAuthProvider<DeviceIdAuthProvider>();
    ParloAuthCommunicator::AddAuthProvider<AdvertisingIdAuthProvider>();
    ParloAuthCommunicator::AddAuthProvider<FacebookAuthProvider>();
    ParloAuthCommunicator::AccountRegisterResponded().Subscribe(this,
                                                                &ServerService::OnAccountRegisterResponded);
}

// Needs the tables to exist, so it must not be called before ServerInit has first made them.
int ServerService::GetRarityByDiceId(int diceInd) const {
    return _tables->TowersTypes.Items().At(diceInd).rarity;
}

void ServerService::OnSceneLoaded(int scene) {
    if (scene == kStartSceneIndex) {
        if (_isFirstTime) Tracker::TrackEvent(Tracker::EVENT_APP_STARTED, "result", "success");
        Start();
    } else if (scene == kMainSceneIndex && std::exchange(_isFirstTime, false)) {
        Tracker::TrackEvent(Tracker::EVENT_MAIN_SCENE_LOADED, "result", "success");
    }
}

void ServerService::Start() {
    AsyncSceneLoader::Instance()->panel->SetActive(true);
    Destroy(_server);
    RoutineController::StartRoutine(LoadConfig(), "LoadConfig");
}

Routine ServerService::LoadConfig() {
    AppConfig::InitRemoteConfig();
    while (!AppConfig::IsInitialized) co_await NextFrame();

    ApplyServerConfig();
    if (AppConfig::GetDisabled()) {
        _popupService.ShowPopup<IPopupNewVersionService>();
        co_return;
    }
    co_await WaitSeconds(kPauseBeforeConnecting);

    // Has to follow ApplyServerConfig, which settles the mode reported here.
    Tracker::SetUserProperty(Tracker::PROPERTY_DEV, CompositionRoot::developerMode);
    Tracker::SetStaticData("dev", CompositionRoot::developerMode);
    ServerInit();
}

void ServerService::ServerInit() {
    auto& server = Object::Create("ParloCommunicator").Add<pipfort::Server>();
    // The communicator is created in the start scene and has to survive the change to the main
    // scene.
    server.Owner().MakePersistent();
    // Set before LoginInit, which asks this service for the current communicator.
    _server = server;
    server.ConnectionSucceeded.Subscribe(this, &ServerService::OnConnectionSucceeded);
    server.ConnectionFailed.Subscribe(this, &ServerService::OnConnectionFailed);
    // Fetched this late because the login service itself depends on this one; needing it in the
    // constructor would make a circle.
    _loginService = _lazyLoginService.GetService();
    _loginService->LoginInit();

    // Started after the subscriptions, so that no early signal is missed.
    server.StartCommunicator();
    _api = std::make_shared<ParloApi>(_server);
    _tables = std::make_shared<ParloTables>();
    _tables->Load();
    server.KeepOfflineRequests = true;
    server.AllowRequestsToWaitForLogin = true;
    // Every failure is final, and is answered by running the whole road again.
    server.RestoreConnectionAttempts = 0;
}

void ServerService::OnConnectionSucceeded() {
    // A success clears the count, so each later loss gets its full number of automatic restarts.
    _reconnectionCounter = 0;
    Tracker::TrackEvent(
        Tracker::EVENT_SERVER_CONNECT,
        MakeRecord({{"type", _isReconnect ? "reconnect" : "onstart"}, {"result", "success"}}));
}

void ServerService::OnConnectionFailed(bool willRestore) {
    if (willRestore) return;
    Tracker::TrackEvent(
        Tracker::EVENT_SERVER_DISCONNECT,
        MakeRecord({{"result", "fail"},
                    {"type", _isReconnect ? "disconnectAfterReconnect" : "disconnect"},
                    {"connectionId", _connectionID.value_or("0")},
                    {"internet_status", platform::Get<platform::Reachability>().StatusName()}}));
    Log::Error("OnConnectionFailed");
    EventController::Invoke<EventMessage::OnDisconnect>();
    // Ends whatever still waits on the lost connection, such as the check of the tables. It must
    // come before Reconnect, which may start LoadConfig at once and would see it stopped as well.
    RoutineController::StopAllRoutines();

    // Three losses in a row take the counter from 0 to 3 and restart each time. The fourth shows
    // the pop-up and sets it back to 0, so three more restarts are available afterwards.
    if (_reconnectionCounter < kAutomaticRestarts) {
        ++_reconnectionCounter;
        Reconnect();
    } else {
        _popupService.ShowPopup<IPopupDisconnectService>();
        _reconnectionCounter = 0;
    }
}

void ServerService::Reconnect() {
    _isReconnect = true;
    Log::Error("Reconnect");
    // A menu that is still on its way in would come up without a connection; the start scene replaces that
    // load.
    if (SceneManager::ActiveScene().name != kStartSceneName || SceneManager::IsLoading()) {
        // Start is not called here, as OnSceneLoaded does so once the scene is in. With the start
        // scene already active there is no load to wait for, hence the direct call below.
        SceneManager::Load(kStartSceneName);
    } else {
        Start();
    }
    EventController::Invoke<EventMessage::Reconnect>();
}

void ServerService::ProcessParloMessage(const Record& data, bool /*original*/) {
    _serverMessages.Route(data);
}

void ServerService::OnUserLogin(const Incoming<>& message) {
    const Record& data = message.data;
    // Stored whatever the error code is, so an ID shows that a login was answered, not that it
    // succeeded.
    _connectionID = data->SafeGetString("_connectionID");
    const std::string& errorCode = message.errorCode;
    if (errorCode == "ok") Tracker::SetUserID(data->SafeGetValue<std::string>("id"));
    // Reconnects the communicator itself rather than running a new pass, so the API and the tables
    // stay as they are.
    if (errorCode == "userDisconnecting" && _server) _server->Reconnect();
}

void ServerService::OnAccountRegisterResponded(const std::string& errorCode, int /*userId*/) {
    if (errorCode == "ok") {
        Tracker::TrackEvent(Tracker::EVENT_SERVER_REGISTER,
                            MakeRecord({{"result", "success"}, {"connectionid", _connectionID}}));
    } else {
        Tracker::TrackEvent(Tracker::EVENT_ERROR,
                            MakeRecord({{"type", "Server register failed"}, {"errorCode", errorCode}}));
    }
}

}  // namespace pipfort
