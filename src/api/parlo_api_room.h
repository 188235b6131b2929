// The typed face of one match's room server.
#pragma once

#include "api/modules/parlo_api_module_room.h"
#include "api/modules/parlo_api_module_user.h"
#include "net/session/parlo_api_base.h"

namespace pipfort {

class ParloApiRoom : public ParloApiBase {
public:
    explicit ParloApiRoom(Ref<ParloCommunicator> communicator);

    ParloApiModuleRoom& Room() { return _room; }
    ParloApiModuleUser& User() { return _user; }

private:
    ParloApiModuleRoom _room{*this};
    ParloApiModuleUser _user{*this};
};

}  // namespace pipfort
