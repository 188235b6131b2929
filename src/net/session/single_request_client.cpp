/*
 * Sends one request over a client created for it and closes that client once the outcome is known.
 * The component sits on the client's own object, subscribes to its connection events and connects;
 * the request goes out when the connection succeeds. A message of the request's type, a failed
 * connection or a lost one leads to Finish, which disposes the client and then calls back.
 */
#include "net/session/single_request_client.h"

#include "net/analytics.h"
#include "net/net_log.h"
#include "net/parlo_config.h"
#include "net/session/parlo_client.h"

namespace pipfort {

void SingleRequestClient::Request(const std::string& url, Record request, AnswerCallback callback) {
    const ParloConfig& config = ParloConfig::Instance();
    ParloClient& client = ParloClient::CreateInstance(config.ClientKey(), "ParloSingleRequestClient");
    client.SetAppInfo(config.AppInfo());
    client.Owner().Add<SingleRequestClient>().InitClient(client, url, std::move(request),
                                                         std::move(callback));
}

void SingleRequestClient::InitClient(ParloClient& client, const std::string& url, Record request,
                                     AnswerCallback callback) {
    _client = client;
    _request = std::move(request);
    // The record is dereferenced here, so the caller must pass one. The type is kept because
    // OnResponse recognises the answer by it.
    _messageType = _request->SafeGetString("messageType");
    _callback = std::move(callback);

    client.Init(url);
    client.ConnectionSucceeded.Subscribe(this, &SingleRequestClient::OnConnectionSucceeded);
    client.ConnectionFailed.Subscribe(this, &SingleRequestClient::OnConnectionFailed);
    // A connection lost before the answer ends the request just as one that never opened, and the
    // caller gets the same error for both.
    client.ConnectionLost.Subscribe(this, &SingleRequestClient::OnConnectionFailed);
    // Comes after the subscriptions, so even an outcome raised during this call finds its handler.
    client.Connect();
}

void SingleRequestClient::OnConnectionSucceeded(const Record&) {
    NetLog::Info("[SingleRequestClient] ({}) Connection succeeded", _messageType);
    Analytics::TrackEvent(Analytics::EVENT_SINGLE_REQUEST_CLIENT_CONNECTED,
                          MakeRecord({{"message_type", _messageType}, {"connection_type", "websocket"}}));
    // Subscribed before the send, so the answer cannot slip past.
    _client->MessageReceived.Subscribe(this, &SingleRequestClient::OnResponse);
    // A copy: the envelope must not end up in a record that the caller keeps to compare requests.
    _client->SendRequest(std::make_shared<ExpandoObject>(*_request));
}

void SingleRequestClient::OnResponse(const Record& message) {
    NetLog::Info("[SingleRequestClient] ({}) OnResponse {}", _messageType, MaskedJson(message));
    const std::string type = message->SafeGetString("type");
    Analytics::TrackEvent(Analytics::EVENT_SINGLE_REQUEST_RESPONSE,
                          MakeRecord({{"message_type", _messageType},
                                      {"response_message_type", type},
                                      {"error_code", ErrorCodeOf(message)},
                                      {"connection_id", message->SafeGetString("_connectionID")}}));
    // Messages of other types are tracked above but leave the request waiting. The error code
    // plays no part: a refusal of the right type is also an answer and goes to the caller as it
    // is.
    if (type == _messageType) Finish(message);
}

void SingleRequestClient::OnConnectionFailed(const Record&) {
    NetLog::Info("[SingleRequestClient] ({}) Connection failed", _messageType);
    Analytics::TrackEvent(Analytics::EVENT_SINGLE_REQUEST_CLIENT_DISCONNECTED,
                          MakeRecord({{"message_type", _messageType}}));
    Finish(MakeErrorAnswer(kErrorConnectionFailed));
}

// The connection is closed first, so that a failing callback cannot leave it open.
void SingleRequestClient::Finish(const Record& answer) {
    // Emptied before the client is disposed, so an event raised by the disposal, or a later one,
    // cannot call back a second time.
    const AnswerCallback callback = std::exchange(_callback, nullptr);
    DisposeClient();
    if (callback) callback(answer);
}

void SingleRequestClient::DisposeClient() {
    NetLog::Info("[SingleRequestClient] ({}) DisposeClient", _messageType);
    if (_client) _client->Dispose();
}

}  // namespace pipfort
