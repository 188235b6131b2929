// The road from the start scene to a connection with the game server, which is run again whenever that
// connection is lost: three times by itself, and after that when the player asks.
#pragma once

#include "app/container/service_provider.h"
#include "data/value.h"
#include "engine/scene/routine.h"
#include "popups/i_popup_service.h"
#include "services/startup/i_login_service.h"
#include "services/startup/i_server_service.h"
#include "services/startup/server_messages.h"

namespace pipfort {

class ServerService final : public IServerService {
public:
    using Dependencies = Inject<LazyService<ILoginService>, IPopupService>;
    ServerService(LazyService<ILoginService>& lazyLoginService, IPopupService& popupService);

    std::int64_t UnixEpoch() const override { return 0; }
    Ref<ParloCommunicator> Server() const override { return _server; }
    std::shared_ptr<ParloApi> Api() const override { return _api; }
    std::shared_ptr<const ParloTables> Tables() const override { return _tables; }
    bool IsReconnect() const override { return _isReconnect; }
    void SetIsReconnect(bool isReconnect) override { _isReconnect = isReconnect; }
    std::optional<std::string> ConnectionID() const override { return _connectionID; }
    int GetRarityByDiceId(int diceInd) const override;
    // The login service keeps this one alive in turn.
    void Dispose() override { _loginService.reset(); }

private:
    void OnSceneLoaded(int scene);
    void Start();
    Routine LoadConfig();
    void ServerInit();
    void Reconnect();

    void OnConnectionSucceeded();
    void OnConnectionFailed(bool willRestore);
    void ProcessParloMessage(const Record& data, bool original);
    void OnUserLogin(const Incoming<>& message);
    void OnAccountRegisterResponded(const std::string& errorCode, int userId);

    LazyService<ILoginService>& _lazyLoginService;
    ServerMessageRoutes _serverMessages;
    IPopupService& _popupService;

    // Of the current pass.
    Ref<ParloCommunicator> _server;
    std::shared_ptr<ILoginService> _loginService;
    std::shared_ptr<ParloApi> _api;
    std::shared_ptr<ParloTables> _tables;

    std::optional<std::string> _connectionID;
    int _reconnectionCounter = 0;
    bool _isReconnect = false;
    bool _isFirstTime = true;
};

}  // namespace pipfort
