// The profile service on a real connection to the local server. The fixture stands in for its neighbours (the
// start-up flow, the popups and the main menu) and notes what they are asked and what the bus announces.
#pragma once

#include <QTemporaryDir>
#include <gmock/gmock.h>

#include "api/profile/character_service.h"
#include "api/records/reward_records.h"
#include "app/container/di_container.h"
#include "engine/runtime/engine.h"
#include "platform/desktop/desktop_platform.h"
#include "popups/i_popup_service.h"
#include "services/startup/i_server_service.h"
#include "tests/support/local_server.h"

namespace pipfort {

class ConnectedServerService final : public IServerService {
public:
    void Connect();

    void Dispose() override {}
    std::int64_t UnixEpoch() const override { return 0; }
    Ref<ParloCommunicator> Server() const override { return _server; }
    std::shared_ptr<ParloApi> Api() const override { return _api; }
    std::shared_ptr<const ParloTables> Tables() const override { return tables; }
    bool IsReconnect() const override { return false; }
    void SetIsReconnect(bool) override {}
    std::optional<std::string> ConnectionID() const override { return std::nullopt; }
    int GetRarityByDiceId(int) const override { return 0; }

    std::shared_ptr<ParloTables> tables;

private:
    Ref<ParloCommunicator> _server;
    std::shared_ptr<ParloApi> _api;
};

// What the service has told the rest of the game.
struct Announcements final : IPopupService {
    Announcements();

    void Dispose() override {}
    void ShowPopup(std::type_index controller, const PopupArgs& args) override;
    void HidePopup(std::type_index controller) override;
    IPopup* GetPopup(std::type_index) override { return nullptr; }

    void OnAttributes() { events.emplace_back("SetAttributes"); }
    void OnUserInfo() { events.emplace_back("OnGetUserInfo"); }
    void OnLogic() { events.emplace_back("OnGetLogic"); }
    void OnChest(const ChestReward& received);
    void OnUpgrade(int diceID, int criticalDamage);

    std::vector<std::string> events;
    ChestReward chest;
    PopupArgs popupArgs;
    std::string menuName;
    Sprite menuAvatar;
};

class Profile : public testing::Test {
protected:
    using Events = std::vector<std::string>;

    void SetUp() override;
    void TearDown() override;

    void Connect();
    void RunUntil(const std::function<bool()>& condition);
    // Runs until no request is waiting, and takes the announcements made meanwhile.
    Events Settle();
    Events LoadMenu();
    // Changes the account in the server's database, and lets the client fetch it.
    void Seed(const std::function<void(server::Player&)>& change);
    server::Player Stored();

    const UserAttributes& Attrs() const { return *profile->AllAttrs(); }
    const ParloTables& Tables() const { return *serverService->tables; }

    SteppedClock clock;
    LocalServer server{clock};
    QTemporaryDir folder;
    platform::DesktopPlatform platform{
        {.profileFolder = folder.path().toStdString(), .serverUrl = server.Url()}};
    Engine engine{{clock}};
    std::shared_ptr<Announcements> told = std::make_shared<Announcements>();
    std::shared_ptr<ConnectedServerService> serverService = std::make_shared<ConnectedServerService>();
    std::unique_ptr<DIContainer> container;
    std::shared_ptr<ICharacterService> profile;
};

}  // namespace pipfort
