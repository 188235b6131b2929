/*
 * Sends a request through the communicator and carries it across a missing login or a lost
 * connection. SendRequest either hands it to the client or turns to AddLoginSucceededListener,
 * which waits for the login, marks the request inactive or fails it, depending on the
 * communicator's flags. A request must be owned by a shared_ptr, since Dispose, Fail and
 * InvokeCallback take one to themselves.
 */
#include "net/session/parlo_communicator_request.h"

#include "net/session/parlo_client.h"
#include "net/session/parlo_communicator.h"

namespace pipfort {

ParloCommunicatorRequest::ParloCommunicatorRequest(ParloCommunicator& communicator, std::string messageType)
    : ParloRequest(communicator.Client(), std::move(messageType)), _communicator(communicator) {}

void ParloCommunicatorRequest::Request(AnswerCallback callback) {
    // A request is started once; later sends go to SendRequest directly.
    if (_sendRequestProcessed) return;
    if (!ResolveMessageType()) return InvokeCallback(callback, MakeErrorAnswer(ERROR_INVALIND_DATA));
    SetCallback(std::move(callback));
    SendRequest();
}

void ParloCommunicatorRequest::Dispose() {
    // LeaveList may drop the last other owner, so this keeps the object alive to the end of the
    // method.
    const auto self = shared_from_this();
    LeaveList();
    ParloRequest::Dispose();
    // Needs the pointer that the next line clears.
    RemoveCommunicatorListeners();
    _communicator = nullptr;
}

void ParloCommunicatorRequest::ResendInactive() {
    if (_active) return;
    _active = true;
    SendRequest();
}

void ParloCommunicatorRequest::InvokeCallback(const AnswerCallback& callback, const Record& answer) {
    const auto self = shared_from_this();
    LeaveList();
    ParloRequest::InvokeCallback(callback, answer);
}

void ParloCommunicatorRequest::SendRequest() {
    _sendRequestProcessed = true;
    if (!_communicator) return Fail(ERROR_INVALIND_CLIENT);
    if (!_communicator->LoggedIn() && MessageType() != ParloClient::MESSAGE_TYPE_USER_LOGIN) {
        return AddLoginSucceededListener();
    }
    // The communicator may have got its client only after this request was made.
    ListenTo(_communicator->Client());
    // The client keeps an id it finds, so the old one has to go for a resent request to be
    // numbered anew.
    if (Data()) Data()->Remove("_requestID");
    _requestId = _communicator->Request(*this);
}

void ParloCommunicatorRequest::OnConnectionLost() {
    // A login request does not wait, as the communicator sends a new one after a connect.
    if (MessageType() != ParloClient::MESSAGE_TYPE_USER_LOGIN) AddLoginSucceededListener();
}

void ParloCommunicatorRequest::AddLoginSucceededListener() {
    if (!_communicator) return Fail(ERROR_INVALIND_CLIENT);

    if (_communicator->AllowRequestsToWaitForLogin) {
        // Unsubscribed first, so that waiting a second time does not leave two subscriptions and
        // send twice.
        RemoveCommunicatorListeners();
        _communicator->ReadyForRequests().Subscribe(this,
                                                    &ParloCommunicatorRequest::OnCommunicatorLoginSucceeded);
        _communicator->PreDestroy.Subscribe(this, [this] { Fail(ERROR_INVALIND_CLIENT); });
    } else if (_communicator->KeepOfflineRequests) {
        _active = false;
    } else {
        Fail(_communicator->Connected() ? ERROR_NOT_LOGGED_IN : ERROR_NO_CONNECTION);
    }
}

void ParloCommunicatorRequest::RemoveCommunicatorListeners() {
    if (!_communicator) return;
    _communicator->ReadyForRequests().Unsubscribe(this);
    _communicator->PreDestroy.Unsubscribe(this);
}

void ParloCommunicatorRequest::OnCommunicatorLoginSucceeded() {
    RemoveCommunicatorListeners();
    SendRequest();
}

void ParloCommunicatorRequest::Fail(std::string_view errorCode) {
    const auto self = shared_from_this();
    InvokeCallback(MakeErrorAnswer(errorCode));
    Dispose();
}

void ParloCommunicatorRequest::LeaveList() {
    if (!_communicator) return;
    std::erase_if(_communicator->_requests, [this](const auto& request) { return request.get() == this; });
}

}  // namespace pipfort
