// The one thread that carries every socket and download, so that none of them waits for a frame.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include <QObject>
#include <QThread>

namespace pipfort::platform {

class NetworkThread {
public:
    using Work = std::function<void(QObject& owner)>;

    NetworkThread();
    // Gives closing sockets a moment to flush, then ends whatever still runs.
    ~NetworkThread();

    // Runs `work` on the thread, after everything posted earlier. An object that it parents to `owner` ends
    // with the thread at the latest.
    void Post(Work work);
    // Waits until the thread has written what was sent so far and has read what has arrived.
    void CatchUp();

private:
    void RunPosted();

    QThread _thread;
    QObject* _owner;
    // What is posted while the thread has yet to take the earlier posts wakes it no more.
    std::mutex _postedMutex;
    std::vector<Work> _posted;
};

// Counts one connect, close or request in `NetworkTraffic::operationsInFlight` for as long as it lives.
class OperationInFlight {
public:
    OperationInFlight();
    ~OperationInFlight();
    OperationInFlight(const OperationInFlight&) = delete;
    OperationInFlight& operator=(const OperationInFlight&) = delete;
};

}  // namespace pipfort::platform
