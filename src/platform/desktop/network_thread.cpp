/*
 * Runs posted work in order on one thread with a Qt event loop. `Post` adds to a list under a
 * mutex and wakes the thread if the list was empty; `RunPosted` takes the whole list and runs it,
 * passing an object that lives on that thread. `OperationInFlight` keeps the count that the
 * destructor watches before it stops the thread.
 */
#include "platform/desktop/network_thread.h"

#include <chrono>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include "platform/network_traffic.h"

namespace pipfort::platform {
namespace {

constexpr std::chrono::milliseconds kShutdownGrace{300};

}  // namespace

NetworkThread::NetworkThread() : _owner(new QObject) {
    _thread.setObjectName("network");
    _owner->moveToThread(&_thread);
    // Qt still carries out deferred deletions as a thread finishes, so the owner and its children
    // end on the thread they live on.
    QObject::connect(&_thread, &QThread::finished, _owner, &QObject::deleteLater);
    _thread.start();
}

NetworkThread::~NetworkThread() {
    const QDeadlineTimer deadline(kShutdownGrace);
    while (Traffic().operationsInFlight > 0 && !deadline.hasExpired()) QThread::msleep(1);
    // Posted like other work, so what was posted earlier runs before the loop quits.
    Post([](QObject& owner) { owner.thread()->quit(); });
    _thread.wait();
}

void NetworkThread::Post(Work work) {
    bool isFirst = false;
    {
        const std::scoped_lock lock(_postedMutex);
        isFirst = _posted.empty();
        _posted.push_back(std::move(work));
    }
    if (isFirst)
        QMetaObject::invokeMethod(
            _owner, [this] { RunPosted(); }, Qt::QueuedConnection);
}

void NetworkThread::RunPosted() {
    std::vector<Work> posted;
    {
        // Only the swap is locked. Work may therefore call `Post` itself; its post lands in the
        // emptied list and wakes the thread again.
        const std::scoped_lock lock(_postedMutex);
        posted.swap(_posted);
    }
    for (const Work& work : posted) work(*_owner);
}

void NetworkThread::CatchUp() {
    // Blocks the caller, and would deadlock if called on the network thread itself.
    QMetaObject::invokeMethod(
        _owner,
        [] {
            // The second pass is for the notices that the first one queues.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
        },
        Qt::BlockingQueuedConnection);
}

OperationInFlight::OperationInFlight() {
    ++Traffic().operationsInFlight;
}

OperationInFlight::~OperationInFlight() {
    --Traffic().operationsInFlight;
}

}  // namespace pipfort::platform
