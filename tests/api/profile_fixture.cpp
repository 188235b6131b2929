/*
 * Connects the client's services to a test server inside one process and records what they
 * announce. SetUp builds the container, logs in and loads the menu, so a test starts with a loaded
 * profile and an empty event list. Time, server and engine move only inside RunUntil, on which
 * connecting and settling both rest. The recorder notes events in the order they are raised, and
 * Settle hands them over.
 */
#include "tests/api/profile_fixture.h"

#include <fmt/format.h>

#include "api/parlo_api.h"
#include "api/profile/profile_notices.h"
#include "api/tables/parlo_tables.h"
#include "app/bus/event_controller.h"
#include "app/container/di_service.h"
#include "app/scenes.h"
#include "engine/base/type_name.h"
#include "engine/scene/object.h"
#include "net/auth/parlo_auth_communicator.h"
#include "net/parlo_config.h"
#include "net/session/parlo_communicator.h"
#include "services/notifications/i_notifications_service.h"

namespace pipfort {
namespace {

// Passes the server's messages on to the event bus, after the base class has handled them, so bus
// listeners find the communicator already up to date.
class BusCommunicator final : public ParloCommunicator {
public:
    using ParloCommunicator::ParloCommunicator;

private:
    void ProcessParloMessage(const Record& data, bool original) override {
        ParloCommunicator::ProcessParloMessage(data, original);
        EventController::Invoke<EventMessage::OnServerResponse>(data, original);
    }
};

struct NoNotifications final : INotificationsService {
    void Dispose() override {}
    void CreateNotification(double, const std::string&, const std::string&) override {}
    void InitNotifications() override {}
};

}  // namespace

void ConnectedServerService::Connect() {
    // The old communicator is disposed of before its successor starts, as happens when a test
    // connects again.
    if (_server) _server->Dispose();
    _server = Object::Create("ParloCommunicator").Add<BusCommunicator>();
    _server->StartCommunicator();
    _api = std::make_shared<ParloApi>(_server);
    // New tables for each connection, so Profile::Connect waits for this load and cannot be
    // satisfied by tables from the last one.
    tables = std::make_shared<ParloTables>();
    tables->Load();
}

Announcements::Announcements() {
    // Names and avatars are kept as values and not added to the events, so they do not appear in
    // the lists that the tests compare.
    ProfileNotices::Named.Subscribe(this, [this](const std::string& name) { menuName = name; });
    ProfileNotices::AvatarReady.Subscribe(this, [this](const Sprite& avatar) { menuAvatar = avatar; });
    ProfileNotices::HardMoneyLacking.Subscribe(this, [this] { events.emplace_back("shop gems"); });
    ProfileNotices::SoftMoneyLacking.Subscribe(this, [this] { events.emplace_back("shop coins"); });
    EventController::AddListener<EventMessage::SetAttributes>(this, &Announcements::OnAttributes);
    EventController::AddListener<EventMessage::OnGetUserInfo>(this, &Announcements::OnUserInfo);
    EventController::AddListener<EventMessage::OnGetLogic>(this, &Announcements::OnLogic);
    EventController::AddListener<EventMessage::OnChestReceived>(this, &Announcements::OnChest);
    EventController::AddListener<EventMessage::OnDiceUpgrade>(this, &Announcements::OnUpgrade);
}

void Announcements::ShowPopup(std::type_index controller, const PopupArgs& args) {
    events.push_back("show " + TypeName(controller));
    // Only the arguments of the latest popup are kept.
    popupArgs = args;
}

void Announcements::HidePopup(std::type_index controller) {
    events.push_back("hide " + TypeName(controller));
}

void Announcements::OnChest(const ChestReward& received) {
    events.emplace_back("OnChestReceived");
    chest = received;
}

void Announcements::OnUpgrade(int diceID, int criticalDamage) {
    events.push_back(fmt::format("OnDiceUpgrade {} {}", diceID, criticalDamage));
}

void Profile::SetUp() {
    DIService registry;
    container = registry.GenerateContainer();
    registry.RegisterInstance<IServerService>(serverService);
    registry.RegisterInstance<IPopupService>(told);
    registry.RegisterInstance<LazyService<INotificationsService>>(
        std::make_shared<LazyService<INotificationsService>>(*container));
    registry.Register<INotificationsService, NoNotifications>();
    registry.Register<ICharacterService, CharacterService>();
    profile = container->Resolve<ICharacterService>();

    // The configuration tells the client about this test server, so it has to be set before
    // connecting.
    ParloConfig::InitFromJSON(server.ConfigJson());
    // A fatal failure in a helper leaves only that helper, so it is checked here to stop SetUp as
    // well.
    ASSERT_NO_FATAL_FAILURE(Connect());
    ASSERT_EQ(LoadMenu(), (Events{"SetAttributes", "OnGetUserInfo", "OnGetLogic"}));
}

void Profile::TearDown() {
    // The listeners and the login token are reached through static calls and would otherwise carry
    // over into the next test.
    EventController::RemoveAll();
    ParloAuthCommunicator::ClearLoginToken();
}

void Profile::Connect() {
    serverService->Connect();
    RunUntil([&] { return serverService->Server()->LoggedIn() && Tables().Loaded(); });
}

void Profile::RunUntil(const std::function<bool()>& condition) {
    // Time creeps, so that a busy machine is not taken for a lost connection.
    constexpr double kSecondsPerFrame = 0.0005;
    ASSERT_TRUE(PumpEventsUntil(condition, [&] {
        // One round is one frame: 2000 rounds move the clock by one second.
        clock.Advance(kSecondsPerFrame);
        server.Pump();
        engine.RunFrame();
    }));
}

Profile::Events Profile::Settle() {
    RunUntil([&] { return serverService->Server()->Requests().empty(); });
    // Returns the events and leaves an empty list for the next check.
    return std::exchange(told->events, {});
}

Profile::Events Profile::LoadMenu() {
    EventController::Invoke<EventMessage::OnSceneLoaded>(kMainSceneIndex);
    return Settle();
}

void Profile::Seed(const std::function<void(server::Player&)>& change) {
    // The change is made on the server behind the client's back, so the menu is loaded again to
    // bring the client in line. It needs a user id, hence a login.
    server.SeedPlayer(ParloAuthCommunicator::UserID(), change);
    LoadMenu();
}

server::Player Profile::Stored() {
    // Returned by value, so a test can keep it as a snapshot and compare it with a later one.
    return server.LoadPlayer(ParloAuthCommunicator::UserID());
}

}  // namespace pipfort
