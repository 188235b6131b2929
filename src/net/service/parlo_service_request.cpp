/*
 * Sends one typed message and waits for the answer among all messages the communicator delivers. A
 * close makes it wait for the next login and send again, and an offline answer starts a countdown
 * to a limited retry. Each ending goes through Dispose, which removes it from the communicator's
 * list.
 */
#include "net/service/parlo_service_request.h"

#include "net/net_log.h"
#include "net/service/parlo_service_client.h"
#include "net/service/parlo_service_communicator.h"

namespace pipfort {

ParloServiceRequest::ParloServiceRequest(ParloServiceCommunicator& communicator, std::string messageType)
    : _communicator(communicator), _messageType(std::move(messageType)) {}

void ParloServiceRequest::Request(AnswerCallback callback) {
    _callback = std::move(callback);
    if (!_communicator || !_communicator->Ready()) return Finish(MakeErrorAnswer(ERROR_NOT_READY));
    // Stored in the member, so retries and the matching of answers use the same type.
    if (_messageType.empty() && _data) _messageType = _data->SafeGetString("t");
    if (_messageType.empty()) return Finish(MakeErrorAnswer(ERROR_INVALIND_DATA));
    Send();
}

void ParloServiceRequest::Request(Record data, AnswerCallback callback) {
    _data = std::move(data);
    Request(std::move(callback));
}

void ParloServiceRequest::Dispose() {
    // Erasing from the list may release the last other reference, and the members below are still
    // written after that.
    const auto self = shared_from_this();
    if (_communicator) {
        StopListening();
        std::erase(_communicator->_requests, self);
    }
    _communicator = nullptr;
    _callback = nullptr;
    _retry.Stop();
}

void ParloServiceRequest::UpdateRetry() {
    if (!_retry.HasJustEnded()) return;
    // Goes through Request and not Send, so a channel that is no longer ready ends the request
    // with ERROR_NOT_READY.
    NetLog::Guard("[ParloServiceRequest] Retry Invoke Error: ", [this] { Request(_callback); });
}

void ParloServiceRequest::Send() {
    if (!_communicator) return;
    _retry.Stop();
    _requestId = _communicator->Client()->SendRequest(_messageType, _data);
    // With nobody to tell, the request ends as soon as it is sent and is never retried.
    if (!_callback) return Dispose();
    // A resend comes here still subscribed, and would otherwise hear each event twice.
    StopListening();
    _communicator->ConnectionClosed.Subscribe(this, &ParloServiceRequest::OnConnectionClosed);
    _communicator->MessageReceived.Subscribe(this, &ParloServiceRequest::OnMessageReceived);
}

bool ParloServiceRequest::CheckResponse(const Record& message) const {
    const int id = message->SafeGetValue<int>("id");
    // Request 5 accepts id 5 or an id that reads as 0, but not 4, and the type must match in each
    // case.
    return (id == 0 || id == _requestId) && message->SafeGetString("t") == _messageType;
}

void ParloServiceRequest::OnMessageReceived(const Record& message) {
    if (!_communicator || !CheckResponse(message)) return;
    // With three retries, the fourth offline answer is handed to the callback. Resends after a
    // reconnect do not use up retries.
    if (ErrorCodeOf(message) != ERROR_SERVCIE_OFFLINE || _retriesLeft == 0) return Finish(message);
    --_retriesLeft;
    _retry.Start(RETRY_DELAY);
}

void ParloServiceRequest::OnConnectionClosed() {
    if (_communicator) _communicator->AddReadyCallback(this, [this] { Send(); });
}

void ParloServiceRequest::StopListening() {
    _communicator->ConnectionClosed.Unsubscribe(this);
    _communicator->MessageReceived.Unsubscribe(this);
}

// Disposed first, so that the request ends even when its callback fails.
void ParloServiceRequest::Finish(const Record& answer) {
    // Taken out first because Dispose clears the member; afterwards only locals are used, as the
    // request may be gone.
    const AnswerCallback callback = std::move(_callback);
    Dispose();
    if (callback) callback(answer);
}

}  // namespace pipfort
