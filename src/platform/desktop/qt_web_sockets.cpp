/*
 * Splits each web socket into a main-thread half, `QtWebSocket`, and a network-thread half,
 * `Connection`. Calls travel as work posted to the network thread, and events come back as notices
 * posted to the main thread. Each half reaches the other through a pointer that may turn null, so
 * either can end first. Along the way both keep the shared traffic counters, and a socket's own
 * totals are added to the ended ones when it closes.
 */
#include "platform/desktop/qt_web_sockets.h"

#include <chrono>
#include <mutex>

#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include "engine/runtime/frame.h"
#include "platform/desktop/network_thread.h"
#include "platform/network_traffic.h"

namespace pipfort::platform {
namespace {

constexpr std::chrono::seconds kConnectTimeLimit{15};
constexpr std::chrono::seconds kCloseTimeLimit{15};
// 32 shifted left by 20 bits is 33,554,432 bytes.
constexpr quint64 kMaxMessageBytes = quint64{32} << 20;

// The main thread's view of a socket. The network thread only holds it weakly, to address its notices.
struct Listener {
    WebSocketHandlers handlers;
    // Changed by the notices on the main thread, so it trails the real socket by one trip through
    // the queue.
    bool open = false;
};

// The messages sent on one socket. The main thread counts them, and the network thread settles them once the
// socket has ended; what is sent after that goes nowhere and is not counted.
class SentTally {
public:
    bool Count() {
        // Makes the check and the count one step as seen by `Settle`. Without the lock a message
        // could be counted just after the total was taken, and `messagesSent` would stay ahead for
        // good.
        const std::lock_guard lock(_mutex);
        if (_hasEnded) return false;
        ++_count;
        ++Traffic().messagesSent;
        return true;
    }

    void Settle() {
        const std::lock_guard lock(_mutex);
        _hasEnded = true;
        // After five messages this adds 5; a sixth `Count` then returns false and changes neither
        // total.
        Traffic().messagesSentOnEnded += _count;
    }

private:
    std::mutex _mutex;
    std::int64_t _count = 0;
    bool _hasEnded = false;
};

// The network thread's side of a socket. It deletes itself once the connection has ended.
class Connection : public QObject {
public:
    Connection(QObject& owner, std::weak_ptr<Listener> listener, std::shared_ptr<SentTally> sent)
        : QObject(&owner), _listener(std::move(listener)), _sent(std::move(sent)) {
        _socket.setMaxAllowedIncomingMessageSize(kMaxMessageBytes);
        _socket.setMaxAllowedIncomingFrameSize(kMaxMessageBytes);
        _timeLimit.setSingleShot(true);
        connect(&_timeLimit, &QTimer::timeout, this, &Connection::End);
        connect(&_socket, &QWebSocket::connected, this, &Connection::OnOpened);
        connect(&_socket, &QWebSocket::binaryMessageReceived, this, &Connection::OnMessage);
        // Text reaches the same handler as UTF-8 bytes, so the handler cannot tell it from binary
        // data.
        connect(&_socket, &QWebSocket::textMessageReceived, this,
                [this](const QString& text) { OnMessage(text.toUtf8()); });
        // Queued, so that messages which came in together with the end are delivered before it.
        connect(&_socket, &QWebSocket::disconnected, this, &Connection::End, Qt::QueuedConnection);
        connect(&_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, &Connection::End,
                Qt::QueuedConnection);
    }

    // Also runs without `End` when the owner is destroyed first; the open socket is then taken off
    // the count here. After `End` the state is `Ended`, so nothing is subtracted twice.
    ~Connection() override {
        // The socket member is destroyed after this body, and its signals must no longer reach
        // this object by then.
        _socket.disconnect(this);
        if (_state == State::Open) --Traffic().openSockets;
    }

    QWebSocket& Socket() { return _socket; }

    void Open(const QUrl& url, std::shared_ptr<OperationInFlight> operation) {
        _operation = std::move(operation);
        _timeLimit.start(kConnectTimeLimit);
        _socket.open(url);
    }

    void Close(std::shared_ptr<OperationInFlight> operation) {
        // Before the connection is open there is no closing handshake to wait for, so it is cut at
        // once. After the end this does nothing.
        if (_state != State::Open) return End();
        _operation = std::move(operation);
        // Either the disconnect or this limit leads to `End`, so a peer that does not answer
        // cannot hold the socket open.
        _timeLimit.start(kCloseTimeLimit);
        _socket.close();
    }

private:
    enum class State { Connecting, Open, Ended };

    void Notify(std::function<void(Listener&)> notice) {
        PostToMainThread([listener = _listener, notice = std::move(notice)] {
            // Looked up when the notice runs, so no handler is called once the `QtWebSocket` is
            // gone.
            if (const auto alive = listener.lock()) notice(*alive);
        });
    }

    void OnOpened() {
        _state = State::Open;
        _timeLimit.stop();
        ++Traffic().openSockets;
        Notify([](Listener& listener) {
            listener.open = true;
            if (listener.handlers.opened) listener.handlers.opened();
        });
        // Dropped after the notice is posted, so the operation counts as in flight until the news
        // is queued.
        _operation.reset();
    }

    void OnMessage(const QByteArray& payload) {
        // The captured array shares its bytes and keeps them alive until the notice runs. The
        // handler gets only a view, valid during the call.
        Notify([payload](Listener& listener) {
            if (!listener.handlers.message) return;
            listener.handlers.message({reinterpret_cast<const std::uint8_t*>(payload.constData()),
                                       static_cast<std::size_t>(payload.size())});
        });
        ++_received;
        ++Traffic().messagesReceived;
    }

    void End() {
        // A lost connection can raise both an error and a disconnect, and the time limit may fire
        // as well. The first one does the work, so `closed` is announced once, also for a socket
        // that never opened.
        if (_state == State::Ended) return;
        const bool wasOpen = std::exchange(_state, State::Ended) == State::Open;
        // Keeps `abort` from signalling back into this object.
        _socket.disconnect(this);
        _socket.abort();
        Notify([](Listener& listener) {
            listener.open = false;
            if (listener.handlers.closed) listener.handlers.closed();
        });
        if (wasOpen) --Traffic().openSockets;
        _sent->Settle();
        Traffic().messagesReceivedOnEnded += _received;
        _operation.reset();
        // Deferred, because this can be running inside a signal of the object's own timer.
        deleteLater();
    }

    std::weak_ptr<Listener> _listener;
    std::shared_ptr<SentTally> _sent;
    std::int64_t _received = 0;
    QWebSocket _socket;
    QTimer _timeLimit;
    State _state = State::Connecting;
    std::shared_ptr<OperationInFlight> _operation;
};

// The main thread's side of a socket. It may outlive the network thread, and then does nothing.
class QtWebSocket : public WebSocket {
public:
    QtWebSocket(const std::shared_ptr<NetworkThread>& thread, const QUrl& url, WebSocketHandlers handlers)
        : _thread(thread), _listener(std::make_shared<Listener>(Listener{std::move(handlers)})) {
        // The operation exists from this call on, before the thread has taken the post, so a
        // shutdown in between sees it. It is shared because `std::function` needs captures that
        // can be copied.
        thread->Post([connection = _connection, listener = std::weak_ptr(_listener), sent = _sent, url,
                      operation = std::make_shared<OperationInFlight>()](QObject& owner) {
            *connection = new Connection(owner, listener, sent);
            (*connection)->Open(url, operation);
        });
    }

    ~QtWebSocket() override {
        // The close is counted from here, so the destructor of `NetworkThread` gives it time even
        // while it is still queued.
        WithConnection([operation = std::make_shared<OperationInFlight>()](Connection& connection) {
            connection.Close(operation);
        });
    }

    // If the thread ends first, no `closed` notice arrives and the flag stays set, hence the
    // second check.
    bool IsOpen() const override { return _listener->open && !_thread.expired(); }

    void SendText(std::string_view text) override {
        // A message that cannot be sent is dropped without notice. `Count` comes last because it
        // already adds to the totals.
        if (!IsOpen() || !_sent->Count()) return;
        WithConnection([message = QString::fromUtf8(text.data(), std::ssize(text))](Connection& connection) {
            connection.Socket().sendTextMessage(message);
        });
    }

    void SendBinary(std::span<const std::uint8_t> bytes) override {
        if (!IsOpen() || !_sent->Count()) return;
        // Copies the bytes, since the caller's span may be gone when the work runs.
        const QByteArray message(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
        WithConnection([message](Connection& connection) { connection.Socket().sendBinaryMessage(message); });
    }

    void Ping() override {
        if (IsOpen()) WithConnection([](Connection& connection) { connection.Socket().ping(); });
    }

private:
    void WithConnection(std::function<void(Connection&)> work) {
        const auto thread = _thread.lock();
        if (!thread) return;
        thread->Post([connection = _connection, work = std::move(work)](QObject&) {
            // Null once the connection has deleted itself. The work is then dropped together with
            // any operation it holds, which lowers the count.
            if (*connection) work(**connection);
        });
    }

    std::weak_ptr<NetworkThread> _thread;
    std::shared_ptr<Listener> _listener;
    std::shared_ptr<SentTally> _sent = std::make_shared<SentTally>();
    // Read and written on the network thread only.
    std::shared_ptr<QPointer<Connection>> _connection = std::make_shared<QPointer<Connection>>();
};

}  // namespace

std::unique_ptr<WebSocket> QtWebSockets::Open(const std::string& url, WebSocketHandlers handlers) {
    return std::make_unique<QtWebSocket>(_thread, QUrl(QString::fromStdString(url)), std::move(handlers));
}

}  // namespace pipfort::platform
