// A request on the service channel, made and owned by its communicator. It is sent again after a reconnect,
// and a few times while the service is offline. Its callback runs at most once.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/ref.h"
#include "net/answer.h"
#include "net/timers.h"

namespace pipfort {

class ParloServiceCommunicator;

class ParloServiceRequest : public Tracked, public std::enable_shared_from_this<ParloServiceRequest> {
public:
    static constexpr std::string_view ERROR_NOT_READY = "notReady";
    static constexpr std::string_view ERROR_INVALIND_DATA = "invalidData";
    static constexpr std::string_view ERROR_SERVCIE_OFFLINE = "serviceOffline";
    static constexpr int RETRIES_COUNT = 3;
    static constexpr double RETRY_DELAY = 1;

    ParloServiceRequest(ParloServiceCommunicator& communicator, std::string messageType);

    // Sent whole as the frame's "data".
    const Record& Data() const { return _data; }
    void SetData(Record data) { _data = std::move(data); }

    // Local errors call back at once.
    void Request(AnswerCallback callback);
    void Request(Record data, AnswerCallback callback);
    // Ends the request without calling back.
    void Dispose();

    // The communicator calls this once per frame.
    void UpdateRetry();

private:
    void Send();
    bool CheckResponse(const Record& message) const;
    void OnMessageReceived(const Record& message);
    void OnConnectionClosed();
    void StopListening();
    void Finish(const Record& answer);

    Ref<ParloServiceCommunicator> _communicator;
    std::string _messageType;
    Record _data;
    AnswerCallback _callback;
    int _requestId = 0;
    int _retriesLeft = RETRIES_COUNT;
    Countdown _retry;
};

}  // namespace pipfort
