// A "kit/action.self" request. Only an answer that names the same action completes it.
#pragma once

#include <string>

#include "net/session/parlo_communicator_request.h"

namespace pipfort {

class ParloKitActionSelfRequest : public ParloCommunicatorRequest {
public:
    // An empty action id is taken from the record's "actionID".
    ParloKitActionSelfRequest(ParloCommunicator& communicator, std::string actionId);

    void Request(AnswerCallback callback) override;

protected:
    bool CheckResponse(const Record& message) const override;

private:
    std::string _actionId;
};

}  // namespace pipfort
