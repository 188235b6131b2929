/*
 * Keeps one client alive across reconnects and moves its traffic into the frame update. The
 * client's handlers only queue messages; Update later runs the ready callbacks, delivers the queue
 * and lets requests retry, in that order. While connecting it listens for the login result, and
 * after a successful login for messages and the close instead. A close is announced to the
 * requests first, which queue themselves as ready callbacks, and then starts the reconnect
 * countdown that leads to their resending.
 */
#include "net/service/parlo_service_communicator.h"

#include <algorithm>

#include "net/net_log.h"
#include "net/service/parlo_service_client.h"
#include "net/service/parlo_service_request.h"

namespace pipfort {
namespace {

constexpr double kReconnectDelay = 1;

}  // namespace

ParloServiceCommunicator::ParloServiceCommunicator(Object& owner) : Component(owner) {}

ParloServiceCommunicator::~ParloServiceCommunicator() = default;

bool ParloServiceCommunicator::Ready() const {
    return _client && _client->LoggedIn();
}

void ParloServiceCommunicator::StartCommunicator(const Tracked* owner, std::function<void()> readyCallback) {
    // Queued even when the channel is ready, so the callback runs from Update and not inside this
    // call.
    AddReadyCallback(owner, std::move(readyCallback));
    if (!Ready()) Connect();
}

void ParloServiceCommunicator::AddReadyCallback(const Tracked* owner, std::function<void()> callback) {
    if (!callback) return;
    const Lifetime life = owner ? owner->Life() : Lifetime();
    // The callback already waiting wins, and the new one is discarded. This keeps a request from
    // being resent twice after several closes in a row.
    if (owner && std::ranges::count(_readyCallbacks, life, &ReadyCallback::owner) > 0) return;
    _readyCallbacks.push_back({life, std::move(callback)});
}

void ParloServiceCommunicator::Connect() {
    if (!_client) _client = std::make_unique<ParloServiceClient>();
    if (_client->Connected()) return;
    // Connect may be repeated while the socket is still opening, and without this each repeat
    // would add another subscription.
    UnsubscribeFromClient();
    _client->LoginSucceeded.Subscribe(this, &ParloServiceCommunicator::OnLoginSucceeded);
    _client->LoginFailed.Subscribe(this, &ParloServiceCommunicator::OnLoginFailed);
    _client->Connect();
}

void ParloServiceCommunicator::Reconnect() {
    // A running countdown is left alone, so repeated calls cannot keep pushing the next attempt
    // back.
    if (!_reconnect.IsRunning()) _reconnect.Start(kReconnectDelay);
}

// The list is emptied before the loop because each Dispose erases its request from _requests,
// which would disturb an iteration over it.
void ParloServiceCommunicator::DisposeClient() {
    // A later client numbers its requests from 1 again, so its answers would be taken for theirs.
    for (const auto& request : std::exchange(_requests, {})) request->Dispose();
    _receivedMessages.clear();
    _client.reset();
}

std::shared_ptr<ParloServiceRequest> ParloServiceCommunicator::CreateRequest(std::string messageType) {
    // The list shares ownership with the caller, so a request whose pointer is not kept still
    // lives until it is disposed.
    return _requests.emplace_back(std::make_shared<ParloServiceRequest>(*this, std::move(messageType)));
}

void ParloServiceCommunicator::Request(std::string messageType, Record data, AnswerCallback callback) {
    CreateRequest(std::move(messageType))->Request(std::move(data), std::move(callback));
}

void ParloServiceCommunicator::OnLoginSucceeded() {
    NetLog::Info("[ParloServiceCommunicator] OnLoginSucceeded");
    _reconnect.Stop();
    UnsubscribeFromClient();
    _client->MessageReceived.Subscribe(
        this, [this](const Record& message) { _receivedMessages.push_back(message); });
    _client->ConnectionClosed.Subscribe(this, &ParloServiceCommunicator::OnConnectionClosed);
    // Drops what was left from the previous connection. The login answer is raised after this, so
    // it becomes the first message in the queue.
    _receivedMessages.clear();
}

void ParloServiceCommunicator::OnLoginFailed(const std::string& errorCode) {
    NetLog::Info("[ParloServiceCommunicator] OnLoginFailed {}", errorCode);
    UnsubscribeFromClient();
}

void ParloServiceCommunicator::OnConnectionClosed() {
    UnsubscribeFromClient();
    NetLog::Guard("[ParloServiceCommunicator] OnConnectionClosed - ConnectionClosed invokation error: ",
                  [this] { ConnectionClosed.Raise(); });
    Reconnect();
}

void ParloServiceCommunicator::UnsubscribeFromClient() {
    _client->LoginSucceeded.Unsubscribe(this);
    _client->LoginFailed.Unsubscribe(this);
    _client->MessageReceived.Unsubscribe(this);
    _client->ConnectionClosed.Unsubscribe(this);
}

void ParloServiceCommunicator::Update() {
    if (_client) _client->UpdateHeartbeat();
    UpdateReconnect();
    if (Ready()) RunReadyCallbacks();
    DeliverMessages();
    // Iterates over a copy, because a retry can dispose its request or create others, and the copy
    // keeps each one alive during its call.
    for (const auto& request : RequestList(_requests)) request->UpdateRetry();
}

void ParloServiceCommunicator::UpdateReconnect() {
    if (!_reconnect.HasJustEnded() || !_client || _client->Connected()) return;
    Connect();
    // Started again at once, because an attempt that fails to open is not reported here:
    // ConnectionClosed is subscribed only after a login. Attempts thus follow each other by a
    // second until a countdown ends with the socket open.
    _reconnect.Start(kReconnectDelay);
}

void ParloServiceCommunicator::RunReadyCallbacks() {
    // By index, because a callback may add another, which runs in this pass too.
    for (std::size_t i = 0; i < _readyCallbacks.size(); ++i) {
        // A copy, since a callback that adds another may reallocate the vector.
        const ReadyCallback callback = _readyCallbacks[i];
        if (callback.owner.HasEnded()) continue;
        NetLog::Guard("[ParloServiceCommunicator] ReadyCallback Invoke Error: ", callback.run);
    }
    _readyCallbacks.clear();
}

void ParloServiceCommunicator::DeliverMessages() {
    // A handler may destroy this component, so its life is checked before each message. Messages
    // queued meanwhile are delivered in the same pass.
    while (IsAlive() && !_receivedMessages.empty()) {
        const Record message = std::move(_receivedMessages.front());
        // Removed before the event is raised, so a message whose handler throws is not delivered
        // again.
        _receivedMessages.pop_front();
        NetLog::Guard("[ParloServiceCommunicator] MessageReceived Invoke Error: ",
                      [&] { MessageReceived.Raise(message); });
    }
}

void ParloServiceCommunicator::OnDestroy() {
    _readyCallbacks.clear();
    DisposeClient();
}

}  // namespace pipfort
