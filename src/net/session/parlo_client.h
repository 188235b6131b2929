// One session with the auth, game or room server. It numbers the requests, keeps a logged-in session alive
// with pings, takes a long silence after a request for a lost connection, and delivers its events from the
// frame update.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "data/value.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "net/timers.h"

namespace pipfort {

class ParloWebSocketClient;

class ParloClient : public Component {
public:
    static constexpr double CHECK_CONNECTION_TIMEOUT = 2;
    static constexpr int CHECK_CONNECTION_ATTEMPTS = 4;
    static constexpr std::string_view MESSAGE_TYPE_PING = "kit/user.ping";
    static constexpr std::string_view MESSAGE_TYPE_USER_LOGIN = "user.login";
    static constexpr std::string_view MESSAGE_TYPE_AUTH_LOGIN = "auth/user.login";

    // On a new object that survives scene changes.
    static ParloClient& CreateInstance(std::string clientKey, const std::string& objectName = "ParloClient");
    static ParloClient& CreateInstance(std::string clientKey, Object& object);

    explicit ParloClient(Object& owner);
    ~ParloClient() override;

    // An event goes to the handlers it had when it happened, although it is delivered later. Only
    // MessageReceived carries a record.
    using SessionEvent = Event<const Record&>;
    SessionEvent ConnectionSucceeded;
    SessionEvent ConnectionFailed;
    SessionEvent ConnectionLost;
    SessionEvent MessageReceived;

    void Init(std::string url) { _url = std::move(url); }
    void SetClientKey(std::string clientKey);
    void SetAppInfo(std::string appInfo);

    void Connect();
    void Reconnect();
    // Raises nothing.
    void Disconnect();
    // Also destroys the client's object.
    void Dispose();

    // Both write the envelope into the record and return its request id. Without a connection the request
    // is dropped.
    int SendRequest(const Record& request);
    int SendRequest(std::string_view messageType, Record request);
    void SendPingRequest();

    bool Connected() const;
    bool LoggedIn() const { return _loggedIn && Connected(); }
    int InstanceId() const { return _instanceId; }
    const std::string& ClientKey() const { return _clientKey; }
    const std::string& AppInfo() const { return _appInfo; }
    const std::string& ConnectionId() const { return _connectionId; }
    const std::string& DisconnectReason() const { return _disconnectReason; }
    const std::string& CheckConnectionMessageType() const { return _checkConnectionMessageType; }

private:
    struct QueuedEvent {
        SessionEvent handlers;
        Record data;
    };

    void Update() override;
    void OnApplicationFocus(bool focus) override;
    void OnDestroy() override;

    void OnWebSocketConnectionSucceeded();
    void OnWebSocketConnectionFailed();
    void OnConnectionLost();
    void OnMessageReceived(const Record& message);
    void NoteLoginAnswer(const Record& message);

    void Transmit(const Record& request);
    void StartCheckConnection(std::string messageType);
    void StopCheckConnection();
    void OnCheckConnectionWaitEnded();

    void EndSession(std::string reason);
    void DisconnectAndDispatch(std::string reason, const SessionEvent* event);
    void DispatchEvent(const SessionEvent& event, Record data = nullptr);
    void DoDispatchEvent(const QueuedEvent& event) const;

    const int _instanceId;
    std::string _clientKey;
    std::string _appInfo;
    std::string _url;
    std::unique_ptr<ParloWebSocketClient> _transport;

    bool _connected = false;
    bool _loggedIn = false;
    bool _clientKeySent = false;
    int _requestId = 0;
    std::string _connectionId;
    std::string _disconnectReason;

    Heartbeat _heartbeat;
    Countdown _checkConnectionWait;
    int _checkConnectionAttempt = 0;
    std::string _checkConnectionMessageType;

    std::deque<QueuedEvent> _events;
};

}  // namespace pipfort
