// The typed face of the game server. Build it after the communicator has been started: only then is there a
// service channel for the chat and the clans to listen to.
#pragma once

#include "api/modules/parlo_api_module_action.h"
#include "api/modules/parlo_api_module_badge.h"
#include "api/modules/parlo_api_module_chat.h"
#include "api/modules/parlo_api_module_clan.h"
#include "api/modules/parlo_api_module_leaderboard.h"
#include "api/modules/parlo_api_module_logic.h"
#include "api/modules/parlo_api_module_matchmaking.h"
#include "api/modules/parlo_api_module_payment.h"
#include "api/modules/parlo_api_module_user_attr.h"
#include "api/modules/parlo_api_module_vars.h"
#include "net/session/parlo_api_base.h"

namespace pipfort {

// Owns one instance of each module and hands it out by reference, so callers reach an operation as
// Api().Action() or Api().Vars(). The modules send and listen through the ParloApiBase they are
// built on, which is this object, and so they live exactly as long as it does.
class ParloApi : public ParloApiBase {
public:
    explicit ParloApi(Ref<ParloCommunicator> communicator);

    // The reference is good only while this object lives; fetch it anew rather than storing it.
    ParloApiModuleAction& Action() { return _action; }
    ParloApiModuleBadge& Badge() { return _badge; }
    ParloApiModuleLogic& Logic() { return _logic; }
    ParloApiModuleMatchmaking& Matchmaking() { return _matchmaking; }
    ParloApiModulePaymentApple& PaymentApple() { return _paymentApple; }
    ParloApiModulePaymentGoogle& PaymentGoogle() { return _paymentGoogle; }
    ParloApiModuleUserAttr& UserAttr() { return _userAttr; }
    ParloApiModuleVars& Vars() { return _vars; }
    ParloApiModuleLeaderboard& Leaderboard() { return _leaderboard; }
    ParloApiModuleChat& Chat() { return _chat; }
    ParloApiModuleClan& Clan() { return _clan; }

private:
    // The base class is complete before members are built, so each module gets a usable
    // ParloApiBase. Modules are built in the order written here and destroyed in reverse.
    ParloApiModuleAction _action{*this};
    ParloApiModuleBadge _badge{*this};
    ParloApiModuleLogic _logic{*this};
    ParloApiModuleMatchmaking _matchmaking{*this};
    ParloApiModulePaymentApple _paymentApple{*this};
    ParloApiModulePaymentGoogle _paymentGoogle{*this};
    ParloApiModuleUserAttr _userAttr{*this};
    ParloApiModuleVars _vars{*this};
    ParloApiModuleLeaderboard _leaderboard{*this};
    // This module and the next listen to the service channel and so depend on a started
    // communicator.
    ParloApiModuleChat _chat{*this};
    ParloApiModuleClan _clan{*this};
};

}  // namespace pipfort
