// A request of a communicator, which makes and owns it. It can wait for the login, and one that is lost with
// its connection is sent again after the next.
#pragma once

#include <string>

#include "net/session/parlo_request.h"

namespace pipfort {

class ParloCommunicator;

class ParloCommunicatorRequest : public ParloRequest {
public:
    ParloCommunicatorRequest(ParloCommunicator& communicator, std::string messageType);

    // A request is sent once: a second call does nothing.
    void Request(AnswerCallback callback) override;
    void Dispose() override;

    // False while the request is kept offline.
    bool Active() const { return _active; }
    void ResendInactive();

protected:
    using ParloRequest::InvokeCallback;
    void InvokeCallback(const AnswerCallback& callback, const Record& answer) override;
    void SendRequest() override;
    void OnConnectionLost() override;

private:
    void AddLoginSucceededListener();
    void RemoveCommunicatorListeners();
    void OnCommunicatorLoginSucceeded();
    void Fail(std::string_view errorCode);
    void LeaveList();

    Ref<ParloCommunicator> _communicator;
    bool _active = true;
    bool _sendRequestProcessed = false;
};

}  // namespace pipfort
