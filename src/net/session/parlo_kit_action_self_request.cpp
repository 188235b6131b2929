/*
 * Settles which action a "kit/action.self" request names, then lets only an answer with that same
 * id complete it.
 */
#include "net/session/parlo_kit_action_self_request.h"

namespace pipfort {

ParloKitActionSelfRequest::ParloKitActionSelfRequest(ParloCommunicator& communicator, std::string actionId)
    : ParloCommunicatorRequest(communicator, "kit/action.self"), _actionId(std::move(actionId)) {}

void ParloKitActionSelfRequest::Request(AnswerCallback callback) {
    if (!Data()) SetData(MakeRecord());
    if (_actionId.empty()) _actionId = Data()->SafeGetString("actionID");
    if (_actionId.empty()) return InvokeCallback(callback, MakeErrorAnswer(ERROR_INVALIND_DATA));
    // Written back even when the id came from the constructor, so the record that is sent and the
    // id that CheckResponse compares cannot differ.
    Data()->Set("actionID", _actionId);
    ParloCommunicatorRequest::Request(std::move(callback));
}

bool ParloKitActionSelfRequest::CheckResponse(const Record& message) const {
    return ParloCommunicatorRequest::CheckResponse(message) &&
           message->SafeGetString("actionID") == _actionId;
}

}  // namespace pipfort
