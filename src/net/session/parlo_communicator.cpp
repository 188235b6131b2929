/*
 * Drives a session from account to login, and back there after a failure. StartCommunicator goes
 * to InitClient directly or by way of Authorize; InitClient connects the client, whose success
 * event leads to RequestLogin, and the answer comes back through OnParloResponse to OnLoginAnswer,
 * which raises LoginSucceeded and so releases waiting requests. A failed or lost connection ends
 * in OnConnectionFailed, which may schedule another InitClient. The flag _disconnecting tells a
 * wanted close from a failure, and _requests shares ownership of a request until it is answered or
 * disposed.
 */
#include "net/session/parlo_communicator.h"

#include <stdexcept>

#include "net/analytics.h"
#include "net/auth/parlo_auth_communicator.h"
#include "net/net_log.h"
#include "net/parlo_config.h"
#include "net/service/parlo_service_communicator.h"
#include "net/session/parlo_client.h"
#include "net/session/parlo_kit_action_self_request.h"

namespace pipfort {
namespace {

constexpr double kRestoreDelay = 0.5;
constexpr double kLoginRetryDelay = 1;

bool CheckLoginParams() {
    return ParloAuthCommunicator::UserID() != 0 && !ParloAuthCommunicator::LoginToken().empty();
}

}  // namespace

ParloCommunicator::ParloCommunicator(Object& owner) : Component(owner), _instanceId(DrawInstanceId()) {}

bool ParloCommunicator::Connected() const {
    return _client && _client->Connected();
}

bool ParloCommunicator::LoggedIn() const {
    return _client && _client->LoggedIn();
}

void ParloCommunicator::StartCommunicator() {
    Owner().MakePersistent();
    // On a repeated start the service channel stays in place and only its client is dropped.
    if (_serviceCommunicator) {
        _serviceCommunicator->DisposeClient();
    } else {
        _serviceCommunicator = Owner().Add<ParloServiceCommunicator>();
    }

    if (CheckLoginParams()) {
        InitClient();
    } else {
        Authorize();
    }
}

void ParloCommunicator::Authorize() {
    NetLog::Info("[ParloCommunicator] ({}) Authorize", _instanceId);
    ParloAuthCommunicator::Authorize(WhileAlive([this] { InitClient(); }),
                                     WhileAlive([this] { OnAuthFailed(); }));
}

void ParloCommunicator::OnAuthFailed() {
    NetLog::Info("[ParloCommunicator] ({}) OnAuthFailed", _instanceId);
    // False, because a failed authorization is not retried here.
    ConnectionFailed.Raise(false);
}

void ParloCommunicator::InitClient() {
    InitClient(ParloConfig::Instance().ServerWebsocketURL());
}

void ParloCommunicator::InitClient(const std::string& url) {
    if (LoggedIn()) {
        NetLog::Warning("[ParloCommunicator] ({}) InitClient - already logged in", _instanceId);
        return;
    }
    // Runs once: later calls reuse the client and its subscriptions, and their url has no effect.
    if (!_client) {
        _client = ParloClient::CreateInstance(ParloConfig::Instance().ClientKey(), Owner());
        _client->SetAppInfo(ParloConfig::Instance().AppInfo());
        _client->Init(url);
        _client->ConnectionSucceeded.Subscribe(this, &ParloCommunicator::OnClientConnectionSucceeded);
        _client->ConnectionFailed.Subscribe(this, &ParloCommunicator::OnClientConnectionFailed);
        _client->ConnectionLost.Subscribe(this, &ParloCommunicator::OnClientConnectionFailed);
        // Subscribed before any request can be, so that each message is processed before its callback runs.
        _client->MessageReceived.Subscribe(this, &ParloCommunicator::OnParloResponse);
    }

    _disconnecting = false;
    // Authorize leads back here after the server has refused the token; if the connection is still
    // open, a new login on it is enough.
    if (_client->Connected()) {
        RequestLogin();
    } else {
        _client->Connect();
    }
}

void ParloCommunicator::Reconnect() {
    // Does not clear _disconnecting, so after a Disconnect a failed attempt is not restored; the
    // flag falls once the connection succeeds.
    if (_client) _client->Reconnect();
}

void ParloCommunicator::Disconnect() {
    NetLog::Info("[ParloCommunicator] ({}) {} Disconnect", _instanceId, Owner().Name());
    // A restore that is already waiting and a failure event still queued in the client both read
    // this flag and then start no new connection.
    _disconnecting = true;
    _loginName.clear();
    if (_client) _client->Disconnect();
}

void ParloCommunicator::Dispose() {
    if (!IsAlive()) return;
    NetLog::Info("[ParloCommunicator] ({}) Dispose", _instanceId);
    Disconnect();
    // Done before the destruction, so that the requests have unsubscribed from PreDestroy, whose
    // handler would otherwise answer their callbacks with an error.
    DisposeRequests();
    Owner().Destroy();
}

void ParloCommunicator::OnDestroy() {
    NetLog::Info("[ParloCommunicator] ({}) OnDestroy", _instanceId);
    DisposeRequests();
    try {
        PreDestroy.Raise();
    } catch (const std::exception&) {
        // Nothing may keep the communicator from going away.
    }
}

void ParloCommunicator::OnClientConnectionSucceeded(const Record&) {
    NetLog::Info("[ParloCommunicator] ({}) {} Connection succeeded", _instanceId, Owner().Name());
    AnalyticsTrackConnectionSucceeded();
    OnConnectionSucceeded();
}

void ParloCommunicator::OnConnectionSucceeded() {
    _disconnecting = false;
    _restoreConnectionAttempt = 0;
    ConnectionSucceeded.Raise();
    RequestLogin();
}

void ParloCommunicator::OnClientConnectionFailed(const Record&) {
    NetLog::Info("[ParloCommunicator] ({}) {} [{}] Game Connection failed. Reason: {}", _instanceId,
                 Owner().Name(), _client->ConnectionId(), _client->DisconnectReason());
    AnalyticsTrackConnectionFailed();
    OnConnectionFailed();
}

void ParloCommunicator::OnConnectionFailed() {
    // With 3 attempts allowed, failures at counts 0, 1 and 2 raise true and schedule a retry; at
    // count 3 the event carries false. A successful connection resets the count, InitClient does
    // not.
    const bool willRestore = _restoreConnectionAttempt < RestoreConnectionAttempts && !_disconnecting;
    ConnectionFailed.Raise(willRestore);
    // A handler of the event may have disposed the communicator.
    if (!willRestore || !IsAlive()) return;
    ++_restoreConnectionAttempt;
    NetLog::Info("[ParloCommunicator] ({}) Attempt to restore connection {}", _instanceId,
                 _restoreConnectionAttempt);
    StartRoutine(WaitAndInitClient());
}

void ParloCommunicator::OnRoomConnectionFailed() {
    NetLog::Info("[ParloCommunicator] ({}) OnRoomConnectionFailed", _instanceId);
    if (!Connected()) return;
    // The client's Disconnect raises no event, so the failure is reported by hand; _disconnecting
    // is not set here, which lets the session be restored.
    _client->Disconnect();
    OnConnectionFailed();
}

Routine ParloCommunicator::WaitAndInitClient() {
    co_await WaitSeconds(kRestoreDelay);
    // Disconnect may have been called during the delay.
    if (!_disconnecting) InitClient();
}

void ParloCommunicator::RequestLogin() {
    // The service channel has to log in again, with the token that is current by then.
    if (_serviceCommunicator) _serviceCommunicator->DisposeClient();
    if (!_client) return;
    // Goes straight to the client, since Request sends nothing before the login. If the connection
    // is gone by the time a delayed retry gets here, the client drops the record.
    _client->SendRequest(MakeRecord({{"messageType", ParloClient::MESSAGE_TYPE_USER_LOGIN},
                                     {"id", ParloAuthCommunicator::UserID()},
                                     {"token", ParloAuthCommunicator::LoginToken()}}));
}

void ParloCommunicator::RequestLogout() {
    _client->SendRequest("kit/user.logout", nullptr);
}

Routine ParloCommunicator::WaitAndRequestLogin() {
    co_await WaitSeconds(kLoginRetryDelay);
    RequestLogin();
}

void ParloCommunicator::OnParloResponse(const Record& message) {
    NetLog::Info("[ParloCommunicator] ({}) [{}] OnParloResponse {}", _instanceId, _client->ConnectionId(),
                 MaskedJson(message));
    ProcessParloMessage(message, true);

    const List pushes = message->GetList("serverNotify");
    if (!pushes) return;
    for (const Value& entry : *pushes) {
        const Record push = entry.AsRecord();
        // Leaves through the client's event delivery, where it is caught and logged; the pushes
        // after this one are not processed.
        if (!push) throw std::runtime_error("An entry of \"serverNotify\" is not a record");
        // A push with "_type" takes it as its "type", replacing one already there, so that
        // handlers read pushes and messages alike: a "_type" of "a" gives a "type" of "a".
        if (push->ContainsKey("_type")) push->Set("type", push->Get("_type"));
        ProcessParloMessage(push, false);
    }
}

void ParloCommunicator::ProcessParloMessage(const Record& data, bool original) {
    const std::string errorCode = ErrorCodeOf(data);
    if (!errorCode.empty() && errorCode != kErrorCodeOk) {
        NetLog::Info("[ParloCommunicator] ({}) errorCode = {}", _instanceId, errorCode);
    }
    // Handled before MessageReceived, so the handlers of LoginSucceeded have run by the time
    // others see the answer.
    if (IsAlive() && data->SafeGetString("type") == ParloClient::MESSAGE_TYPE_USER_LOGIN) OnLoginAnswer(data);
    MessageReceived.Raise(data, original);
}

// An accepted login stores the name; a wrong token or unknown user is authorized anew;
// "userDisconnecting" and "userOnline" lead to another login after kLoginRetryDelay, 1 second.
// Other codes change nothing here and just reach the handlers of MessageReceived.
void ParloCommunicator::OnLoginAnswer(const Record& answer) {
    const std::string errorCode = ErrorCodeOf(answer);
    if (errorCode == kErrorCodeOk) {
        _loginName = answer->SafeGetString("name");
        LoginSucceeded.Raise();
    } else if (errorCode == "wrongToken" || errorCode == "userNotFound") {
        Authorize();
    } else if (errorCode == "userDisconnecting" || errorCode == "userOnline") {
        if (errorCode == "userOnline") RequestLogout();
        StartRoutine(WaitAndRequestLogin());
    }
}

void ParloCommunicator::AnalyticsTrackConnectionSucceeded() const {
    Analytics::TrackEvent(Analytics::EVENT_COMMUNICATOR_CONNECTED,
                          MakeRecord({{"connection_type", "websocket"}}));
}

void ParloCommunicator::AnalyticsTrackConnectionFailed() const {
    const Record properties = DescribeFailure();
    properties->Set("check_connection_message", _client->CheckConnectionMessageType());
    Analytics::TrackEvent(Analytics::EVENT_COMMUNICATOR_DISCONNECTED, properties);
}

Record ParloCommunicator::DescribeFailure() const {
    return MakeRecord({{"communicator", Owner().Name()},
                       {"connection_id", _client->ConnectionId()},
                       {"disconnect_reason", _client->DisconnectReason()}});
}

std::shared_ptr<ParloCommunicatorRequest> ParloCommunicator::CreateRequest(std::string messageType,
                                                                           Record data) {
    auto request = std::make_shared<ParloCommunicatorRequest>(*this, std::move(messageType));
    request->SetData(std::move(data));
    // The list keeps the request alive when the caller drops its pointer, as the sending shortcuts
    // below do; LeaveList takes it out again.
    _requests.push_back(request);
    return request;
}

std::shared_ptr<ParloKitActionSelfRequest> ParloCommunicator::CreateKitActionSelfRequest(std::string actionId,
                                                                                         Record data) {
    auto request = std::make_shared<ParloKitActionSelfRequest>(*this, std::move(actionId));
    request->SetData(std::move(data));
    _requests.push_back(request);
    return request;
}

void ParloCommunicator::Request(std::string messageType, Record data) {
    CreateRequest(std::move(messageType), std::move(data))->Request(nullptr);
}

int ParloCommunicator::Request(const ParloCommunicatorRequest& request) {
    return LoggedIn() ? _client->SendRequest(request.MessageType(), request.Data()) : 0;
}

void ParloCommunicator::RequestKitActionSelf(std::string actionId, Record data) {
    // Dropped without a login, whereas Request makes an object that may wait for one.
    if (LoggedIn()) CreateKitActionSelfRequest(std::move(actionId), std::move(data))->Request(nullptr);
}

void ParloCommunicator::RequestKitAttrSet(const std::string& key, const Value& value) {
    Request("", MakeRecord({{"messageType", "kit/attr.set"}, {"key", key}, {"val", value}}));
}

void ParloCommunicator::RequestKitAttrGetAll() {
    if (_client) _client->SendRequest("kit/attr.getAll", nullptr);
}

void ParloCommunicator::ResendOfflineRequests() {
    NetLog::Error("[ParloCommunicator] ({}) ResendOfflineRequests - begin", _instanceId);
    // Walks a copy, because a request that fails while being resent removes itself from _requests.
    for (const auto& request : RequestList(_requests)) request->ResendInactive();
    NetLog::Error("[ParloCommunicator] ({}) ResendOfflineRequests - done", _instanceId);
}

void ParloCommunicator::DisposeOfflineRequests() {
    NetLog::Error("[ParloCommunicator] ({}) DisposeOfflineRequests - begin", _instanceId);
    for (const auto& request : RequestList(_requests)) {
        // Inactive is the state that AddLoginSucceededListener gives a request under
        // KeepOfflineRequests.
        if (!request->Active()) request->Dispose();
    }
    NetLog::Error("[ParloCommunicator] ({}) DisposeOfflineRequests - done", _instanceId);
}

void ParloCommunicator::DisposeRequests() {
    NetLog::Info("[ParloCommunicator] ({}) DisposeRequests", _instanceId);
    // The list is emptied first, so the removal that a request tries in its Dispose cannot disturb
    // this loop.
    for (const auto& request : std::exchange(_requests, {})) request->Dispose();
}

}  // namespace pipfort
