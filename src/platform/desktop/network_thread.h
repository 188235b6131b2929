// The one thread that carries every socket and download, so that none of them waits for a frame.
#pragma once

#include <functional>

#include <QObject>
#include <QThread>

namespace pipfort::platform {

class NetworkThread {
public:
    NetworkThread();
    // Gives closing sockets a moment to flush, then ends whatever still runs.
    ~NetworkThread();

    // Runs `work` on the thread, after everything posted earlier. An object that it parents to `owner` ends
    // with the thread at the latest.
    void Post(std::function<void(QObject& owner)> work);
    // Waits until the thread has written what was sent so far and has read what has arrived.
    void CatchUp();

private:
    QThread _thread;
    QObject* _owner;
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
