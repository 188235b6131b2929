// The owner of the service channel, which carries chat and clans. It connects on demand, runs the callbacks
// that wait for the login, delivers messages from the frame update and reconnects after a close.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "net/answer.h"
#include "net/timers.h"

namespace pipfort {

class ParloServiceClient;
class ParloServiceRequest;

class ParloServiceCommunicator : public Component {
public:
    using RequestList = std::vector<std::shared_ptr<ParloServiceRequest>>;

    explicit ParloServiceCommunicator(Object& owner);
    ~ParloServiceCommunicator() override;

    Event<const Record&> MessageReceived;
    // Only for a connection that had logged in.
    Event<> ConnectionClosed;

    // Connects unless the channel is ready.
    void StartCommunicator(const Tracked* owner = nullptr, std::function<void()> readyCallback = nullptr);
    // The callback runs once, in the first frame update that finds the channel ready. An owner has at most
    // one waiting, which is dropped when the owner dies.
    void AddReadyCallback(const Tracked* owner, std::function<void()> callback);
    void Connect();
    // Tries every second until a socket opens.
    void Reconnect();
    // Waiting requests end without calling back.
    void DisposeClient();

    bool Ready() const;
    ParloServiceClient* Client() const { return _client.get(); }
    // Those not yet answered or disposed.
    const RequestList& Requests() const { return _requests; }

    // An empty type is taken from the record's "t".
    std::shared_ptr<ParloServiceRequest> CreateRequest(std::string messageType = {});
    void Request(std::string messageType, Record data, AnswerCallback callback);

private:
    friend class ParloServiceRequest;

    struct ReadyCallback {
        Lifetime owner;
        std::function<void()> run;
    };

    void Update() override;
    void OnDestroy() override;

    void OnLoginSucceeded();
    void OnLoginFailed(const std::string& errorCode);
    void OnConnectionClosed();
    void UnsubscribeFromClient();
    void UpdateReconnect();
    void RunReadyCallbacks();
    void DeliverMessages();

    std::unique_ptr<ParloServiceClient> _client;
    RequestList _requests;
    std::deque<Record> _receivedMessages;
    std::vector<ReadyCallback> _readyCallbacks;
    Countdown _reconnect;
};

}  // namespace pipfort
