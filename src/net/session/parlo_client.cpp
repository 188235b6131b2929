/*
 * Turns the notices of a web socket transport into session state and queued events. Connect
 * creates the transport and hooks the notices up; a notice changes the state at once, while its
 * event waits in a queue that Update empties in order. Requests go out through Transmit, which
 * adds the client key, when there is one, to the first request of a connection and, once logged
 * in, arms a countdown that the next received message stops. The session ends in EndSession,
 * whether the transport reports a failure, the countdown runs out or Disconnect is called.
 */
#include "net/session/parlo_client.h"

#include "data/haxe_serializer.h"
#include "engine/base/type_name.h"
#include "net/analytics.h"
#include "net/answer.h"
#include "net/net_log.h"
#include "net/session/parlo_web_socket_client.h"

namespace pipfort {

ParloClient& ParloClient::CreateInstance(std::string clientKey, const std::string& objectName) {
    Object& object = Object::Create(objectName);
    object.MakePersistent();
    return CreateInstance(std::move(clientKey), object);
}

ParloClient& ParloClient::CreateInstance(std::string clientKey, Object& object) {
    ParloClient& client = object.Add<ParloClient>();
    client.SetClientKey(std::move(clientKey));
    return client;
}

ParloClient::ParloClient(Object& owner) : Component(owner), _instanceId(DrawInstanceId()) {}

ParloClient::~ParloClient() = default;

void ParloClient::SetClientKey(std::string clientKey) {
    // A changed key goes out with the next request even on an open connection; setting the same
    // key again resends nothing. App info follows the same rule but travels only beside a key.
    if (clientKey != _clientKey) _clientKeySent = false;
    _clientKey = std::move(clientKey);
}

void ParloClient::SetAppInfo(std::string appInfo) {
    if (appInfo != _appInfo) _clientKeySent = false;
    _appInfo = std::move(appInfo);
}

bool ParloClient::Connected() const {
    return _connected && _transport && _transport->Connected();
}

void ParloClient::Connect() {
    NetLog::Info("[ParloClient] ({}) Connect {}", _instanceId, _url);
    if (_url.empty()) return;
    _connectionId.clear();
    // A transport that reported a failure is kept and reused, so its notices are hooked up once;
    // after DisconnectAndDispatch there is none, and a new one is built.
    if (!_transport) {
        _transport = std::make_unique<ParloWebSocketClient>();
        _transport->OnConnectionSucceeded = [this] { OnWebSocketConnectionSucceeded(); };
        _transport->OnConnectionFailed = [this] { OnWebSocketConnectionFailed(); };
        _transport->OnConnectionLost = [this] { OnConnectionLost(); };
        _transport->OnMessageReceived = [this](const Record& message) { OnMessageReceived(message); };
    }
    _transport->Connect(_url);
}

void ParloClient::Reconnect() {
    if (!Connected()) Connect();
}

void ParloClient::Disconnect() {
    DisconnectAndDispatch("Disconnect called explicitly", nullptr);
}

void ParloClient::Dispose() {
    Disconnect();
    if (IsAlive()) Owner().Destroy();
}

int ParloClient::SendRequest(const Record& request) {
    if (!request) return 0;
    // An id already in the record is kept, so a caller that sends a record again must remove it to
    // get a fresh one. New ids count from 1, which leaves 0 for a null request.
    if (!request->ContainsKey("_requestID")) request->Set("_requestID", ++_requestId);
    NetLog::Info("[ParloClient] ({}) [{}] SendRequest {}", _instanceId, _connectionId, MaskedJson(request));
    if (Connected()) {
        Transmit(request);
    } else if (_connected) {
        // The session still counts as connected but the transport does not: the loss is noticed
        // here, the request is dropped, and the cleared flag keeps the next request from raising a
        // second event.
        DisconnectAndDispatch("CheckConnectionLost", &ConnectionLost);
    }
    return request->SafeGetValue<int>("_requestID");
}

int ParloClient::SendRequest(std::string_view messageType, Record request) {
    if (!request) request = MakeRecord();
    request->Set("messageType", messageType);
    return SendRequest(request);
}

void ParloClient::SendPingRequest() {
    if (LoggedIn()) SendRequest(MESSAGE_TYPE_PING, nullptr);
}

void ParloClient::Transmit(const Record& request) {
    if (!_clientKeySent && !_clientKey.empty()) {
        request->Set("clientKey", _clientKey);
        if (!_appInfo.empty()) request->Set("appInfo", _appInfo);
    }
    const std::string text = HaxeSerializer::Run(request);
    _clientKeySent = true;
    _heartbeat.NoteTraffic();

    const std::string messageType = request->SafeGetString("messageType");
    // Before the login no answer is awaited this way. A ping passes here too, so an idle session
    // also finds out that its connection is gone.
    if (_loggedIn) StartCheckConnection(messageType);
    _transport->SendRequest(text);

    const bool isGameLogin = messageType == MESSAGE_TYPE_USER_LOGIN;
    if (_loggedIn || (!isGameLogin && messageType != MESSAGE_TYPE_AUTH_LOGIN)) return;
    Analytics::TrackEvent(
        isGameLogin ? Analytics::EVENT_LOGIN_REQUEST_SENT : Analytics::EVENT_AUTH_LOGIN_REQUEST_SENT,
        MakeRecord({{"connection_id", _connectionId}, {"request_id", request->Get("_requestID")}}));
}

void ParloClient::OnWebSocketConnectionSucceeded() {
    _clientKeySent = false;
    _connected = true;
    _loggedIn = false;
    StopCheckConnection();
    _heartbeat.Stop();
    DispatchEvent(ConnectionSucceeded);
}

void ParloClient::OnWebSocketConnectionFailed() {
    EndSession("OnWebSocketConnectionFailed");
    DispatchEvent(ConnectionFailed);
}

void ParloClient::OnConnectionLost() {
    EndSession("OnConnectionLost");
    DispatchEvent(ConnectionLost);
    _connectionId.clear();
}

void ParloClient::OnMessageReceived(const Record& message) {
    StopCheckConnection();
    _connectionId = message->SafeGetString("_connectionID", _connectionId);
    // Noted before the event is queued, so the login is already on record when handlers get the
    // answer, unless the session has ended since.
    if (!LoggedIn()) NoteLoginAnswer(message);
    DispatchEvent(MessageReceived, message);
}

void ParloClient::NoteLoginAnswer(const Record& message) {
    const std::string type = message->SafeGetString("type");
    const bool isGameLogin = type == MESSAGE_TYPE_USER_LOGIN;
    if (!isGameLogin && type != MESSAGE_TYPE_AUTH_LOGIN) return;

    const std::string errorCode = ErrorCodeOf(message);
    if (isGameLogin && errorCode == kErrorCodeOk) {
        _loggedIn = true;
        _heartbeat.Start();
    }
    Analytics::TrackEvent(isGameLogin ? Analytics::EVENT_LOGIN_RESPONSE_RECEIVED
                                      : Analytics::EVENT_AUTH_LOGIN_RESPONSE_RECEIVED,
                          MakeRecord({{"connection_id", _connectionId},
                                      {"request_id", message->SafeGetString("_requestID")},
                                      {"error_code", errorCode}}));
}

void ParloClient::StartCheckConnection(std::string messageType) {
    _checkConnectionMessageType = std::move(messageType);
    NetLog::Info("[ParloClient] ({}) StartCheckConnection", _instanceId);
    _checkConnectionAttempt = 0;
    _checkConnectionWait.Start(CHECK_CONNECTION_TIMEOUT);
}

void ParloClient::StopCheckConnection() {
    if (!_checkConnectionWait.IsRunning()) return;
    _checkConnectionWait.Stop();
    NetLog::Info("[ParloClient] ({}) StopCheckConnection", _instanceId);
}

void ParloClient::OnCheckConnectionWaitEnded() {
    NetLog::Info("[ParloClient] ({}) CheckConnectionTask - Attempt #{} finished", _instanceId,
                 _checkConnectionAttempt);
    // With 4 attempts of 2 each, the first three waits to end raise the count to 1, 2 and 3 and
    // start another; the fourth makes it 4, and the connection counts as lost after 8.
    if (++_checkConnectionAttempt < CHECK_CONNECTION_ATTEMPTS) {
        _checkConnectionWait.Start(CHECK_CONNECTION_TIMEOUT);
        return;
    }
    NetLog::Info("[ParloClient] ({}) CheckConnectionTask - Disconnect detected", _instanceId);
    DisconnectAndDispatch("CheckConnectionTask - Disconnect detected", &ConnectionLost);
}

// Leaves the transport alone, because it also runs inside the transport's own notices, where a
// reset would destroy the object that is calling.
void ParloClient::EndSession(std::string reason) {
    _disconnectReason = std::move(reason);
    _loggedIn = false;
    _connected = false;
    _heartbeat.Stop();
    StopCheckConnection();
}

void ParloClient::DisconnectAndDispatch(std::string reason, const SessionEvent* event) {
    NetLog::Warning("[ParloClient] ({}) DisconnectAndDispatch. {}", _instanceId, reason);
    _transport.reset();
    EndSession(std::move(reason));
    if (event) DispatchEvent(*event);
    _connectionId.clear();
}

void ParloClient::DispatchEvent(const SessionEvent& event, Record data) {
    _events.push_back({event, std::move(data)});
}

void ParloClient::DoDispatchEvent(const QueuedEvent& event) const {
    try {
        // An exception from a handler ends here, so the events behind it in the queue can still go
        // out. ParloCommunicator::OnParloResponse can throw into this.
        event.handlers.Raise(event.data);
    } catch (const std::exception& failure) {
        NetLog::Error("[ParloClient] ({}) DispatchEvent error: {}: {}", _instanceId,
                      TypeName(typeid(failure)), failure.what());
        NetLog::Error("[ParloClient] ({}) ErrorData: {}", _instanceId, MaskedJson(event.data));
    }
}

void ParloClient::Update() {
    // Checked ahead of the queue, so a loss found now is delivered in this same update.
    if (_checkConnectionWait.HasJustEnded()) OnCheckConnectionWaitEnded();
    if (Connected() && _heartbeat.IsPingDue()) {
        SendPingRequest();
        NetLog::Info("[ParloClient] ({}) Heartbeat ping", _instanceId);
    }

    while (!_events.empty()) {
        const QueuedEvent event = std::move(_events.front());
        _events.pop_front();
        DoDispatchEvent(event);
        // A handler may have disconnected or destroyed the client; events still queued then wait
        // for a later update.
        if (!_transport || !IsAlive()) break;
    }
}

void ParloClient::OnApplicationFocus(bool focus) {
    NetLog::Info("[ParloClient] ({}) OnApplicationFocus focus = {}", _instanceId, TrueOrFalse(focus));
    if (focus) {
        SendPingRequest();
    } else {
        // Time spent without focus must not count as silence. The ping on return arms the
        // countdown again.
        StopCheckConnection();
    }
}

void ParloClient::OnDestroy() {
    if (_transport) Disconnect();
}

}  // namespace pipfort
