// After the login, waits for the tables and loads the main menu. Tables that do not come count as a lost
// connection.
#pragma once

#include "engine/scene/routine.h"
#include "services/startup/i_login_service.h"
#include "services/startup/i_server_service.h"

namespace pipfort {

class LoginService final : public ILoginService {
public:
    using Dependencies = Inject<IServerService>;
    explicit LoginService(IServerService& serverService) : _serverService(serverService) {}

    void LoginInit() override;
    void Dispose() override {}

private:
    void OnLogin();
    void OnGameConnectionFailed(bool willRestore);
    Routine TablesRoutine();
    Routine OnLoginRoutine();
    void TrackLogin(const char* result, const char* type) const;

    IServerService& _serverService;
    int _tableLoadFailCount = 0;
};

}  // namespace pipfort
