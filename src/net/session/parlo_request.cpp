/*
 * Takes one request from its checks to its end. A failed check answers through the callback at
 * once; otherwise the callback is stored, the client's events are subscribed to and the message is
 * sent. Received messages then go through CheckResponse, and the first match runs the callback and
 * disposes the request. The subscriptions hold shared pointers to the request, which is what keeps
 * it alive in between.
 */
#include "net/session/parlo_request.h"

#include "engine/base/log.h"
#include "net/session/parlo_client.h"

namespace pipfort {

ParloRequest::ParloRequest(Ref<ParloClient> client, std::string messageType)
    : _client(client), _messageType(std::move(messageType)) {}

void ParloRequest::Request(AnswerCallback callback) {
    if (!_client) return InvokeCallback(callback, MakeErrorAnswer(ERROR_INVALIND_CLIENT));
    if (!_client->Connected()) return InvokeCallback(callback, MakeErrorAnswer(ERROR_NO_CONNECTION));
    if (!_client->LoggedIn()) return InvokeCallback(callback, MakeErrorAnswer(ERROR_NOT_LOGGED_IN));
    if (!ResolveMessageType()) return InvokeCallback(callback, MakeErrorAnswer(ERROR_INVALIND_DATA));
    // Subscribes before the send, so an answer cannot arrive unheard.
    SetCallback(std::move(callback));
    SendRequest();
}

void ParloRequest::Dispose() {
    const auto self = shared_from_this();
    _callback = nullptr;
    ListenTo(nullptr);
}

void ParloRequest::SetCallback(AnswerCallback callback) {
    _callback = std::move(callback);
    ListenTo(_client);
}

void ParloRequest::ListenTo(Ref<ParloClient> client) {
    // Unsubscribing destroys the lambdas that own this request, so without this pointer it could
    // be deleted halfway through.
    const auto self = shared_from_this();
    if (_client) {
        _client->ConnectionLost.Unsubscribe(this);
        _client->MessageReceived.Unsubscribe(this);
    }
    _client = client;
    if (!_client) return;
    _client->ConnectionLost.Subscribe(this, [self](const Record&) { self->OnConnectionLost(); });
    _client->MessageReceived.Subscribe(this,
                                       [self](const Record& message) { self->OnMessageReceived(message); });
}

void ParloRequest::InvokeCallback(const AnswerCallback& callback, const Record& answer) {
    if (callback) callback(answer);
}

void ParloRequest::InvokeCallback(const Record& answer) {
    // The callback is taken out before it runs, so a second answer or a lost connection afterwards
    // finds nothing to call.
    InvokeCallback(std::exchange(_callback, nullptr), answer);
}

void ParloRequest::SendRequest() {
    _requestId = _client->SendRequest(_messageType, _data);
}

void ParloRequest::OnConnectionLost() {
    InvokeCallback(MakeErrorAnswer(ERROR_NO_CONNECTION));
}

bool ParloRequest::CheckResponse(const Record& message) const {
    // An id, when there is one, decides alone: with _requestId 7, a message with id 8 is refused
    // even if its type matches. The type counts only for messages without an id.
    if (message->ContainsKey("_requestID")) return message->SafeGetValue<int>("_requestID") == _requestId;
    return message->SafeGetString("messageType") == _messageType;
}

bool ParloRequest::ResolveMessageType() {
    if (_messageType.empty() && _data) _messageType = _data->SafeGetString("messageType");
    return !_messageType.empty();
}

void ParloRequest::OnMessageReceived(const Record& message) {
    if (!CheckResponse(message)) return;
    try {
        InvokeCallback(message);
    } catch (const DeadHandleError& failure) {
        Log::Exception(failure, _messageType);
    } catch (const std::exception&) {
        // An answer that its reader finds malformed is dropped; the other listeners still get the message.
    }
    // Also reached after a callback that threw, so the subscriptions go in that case too.
    Dispose();
}

}  // namespace pipfort
