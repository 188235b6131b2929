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
    QObject::connect(&_thread, &QThread::finished, _owner, &QObject::deleteLater);
    _thread.start();
}

NetworkThread::~NetworkThread() {
    const QDeadlineTimer deadline(kShutdownGrace);
    while (Traffic().operationsInFlight > 0 && !deadline.hasExpired()) QThread::msleep(1);
    Post([](QObject& owner) { owner.thread()->quit(); });
    _thread.wait();
}

void NetworkThread::Post(std::function<void(QObject& owner)> work) {
    QMetaObject::invokeMethod(
        _owner, [owner = _owner, work = std::move(work)] { work(*owner); }, Qt::QueuedConnection);
}

void NetworkThread::CatchUp() {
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
