// The logged-in session with the game server. It gets an account when none is known, connects, logs in,
// splits the pushes out of every message, restores a failed connection a few times and holds the requests
// that wait for a login.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/value.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace pipfort {

class ParloClient;
class ParloCommunicatorRequest;
class ParloKitActionSelfRequest;
class ParloServiceCommunicator;

class ParloCommunicator : public Component {
public:
    using RequestList = std::vector<std::shared_ptr<ParloCommunicatorRequest>>;

    explicit ParloCommunicator(Object& owner);

    int RestoreConnectionAttempts = 3;
    // What a request made before the login does: wait for it, or else be kept for ResendOfflineRequests, or
    // else fail.
    bool AllowRequestsToWaitForLogin = true;
    bool KeepOfflineRequests = false;

    Event<> ConnectionSucceeded;
    Event<bool /*willRestore*/> ConnectionFailed;
    Event<> LoginSucceeded;
    // Every message (`original`), and after it each of its pushes.
    Event<const Record& /*data*/, bool /*original*/> MessageReceived;
    Event<> PreDestroy;

    virtual void StartCommunicator();
    virtual void InitClient();
    void InitClient(const std::string& url);
    void Reconnect();
    // Raises nothing, and nothing is restored afterwards.
    void Disconnect();
    // Also destroys the communicator's object. Pending requests never call back.
    virtual void Dispose();

    bool Connected() const;
    bool LoggedIn() const;
    const std::string& LoginName() const { return _loginName; }
    Ref<ParloClient> Client() const { return _client; }
    // Exists from StartCommunicator on.
    Ref<ParloServiceCommunicator> ServiceCommunicator() const { return _serviceCommunicator; }
    // Those not yet answered or disposed.
    const RequestList& Requests() const { return _requests; }

    // Neither sends the request.
    std::shared_ptr<ParloCommunicatorRequest> CreateRequest(std::string messageType, Record data = nullptr);
    std::shared_ptr<ParloKitActionSelfRequest> CreateKitActionSelfRequest(std::string actionId,
                                                                          Record data = nullptr);

    // These send without waiting for an answer.
    void Request(std::string messageType, Record data = nullptr);
    void RequestKitActionSelf(std::string actionId, Record data = nullptr);
    void RequestKitAttrSet(const std::string& key, const Value& value);
    void RequestKitAttrGetAll();

    void ResendOfflineRequests();
    void DisposeOfflineRequests();

    // A match room's failure fails this session too.
    void OnRoomConnectionFailed();

protected:
    void OnDestroy() override;
    virtual void OnConnectionSucceeded();
    virtual void OnConnectionFailed();
    // Overrides call this first.
    virtual void ProcessParloMessage(const Record& data, bool original);
    virtual void AnalyticsTrackConnectionSucceeded() const;
    virtual void AnalyticsTrackConnectionFailed() const;
    // The event that releases the requests waiting for a login.
    virtual Event<>& ReadyForRequests() { return LoginSucceeded; }

    bool IsDisconnecting() const { return _disconnecting; }
    // The properties that every report of a failure starts with.
    Record DescribeFailure() const;

private:
    friend class ParloCommunicatorRequest;

    // The request id, or 0 when not logged in.
    int Request(const ParloCommunicatorRequest& request);
    void DisposeRequests();

    void Authorize();
    void OnAuthFailed();
    void RequestLogin();
    void RequestLogout();
    void OnClientConnectionSucceeded(const Record&);
    void OnClientConnectionFailed(const Record&);
    void OnParloResponse(const Record& message);
    void OnLoginAnswer(const Record& answer);
    Routine WaitAndInitClient();
    Routine WaitAndRequestLogin();

    const int _instanceId;
    Ref<ParloClient> _client;
    Ref<ParloServiceCommunicator> _serviceCommunicator;
    RequestList _requests;
    std::string _loginName;
    int _restoreConnectionAttempt = 0;
    bool _disconnecting = false;
};

}  // namespace pipfort
