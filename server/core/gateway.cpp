#include "server/core/gateway.h"

#include <list>
#include <map>
#include <stdexcept>

#include <QAbstractHttpServer>
#include <QDir>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>

#include "engine/base/log.h"
#include "server/core/scheduler.h"

namespace pipfort::server {
namespace {

constexpr qint64 kMaxRequestLine = 4096;
constexpr qint64 kMaxRequestHead = 16 * 1024;
constexpr quint64 kMaxMessageSize = 1024 * 1024;

// Quiet is counted in sweeps of the server's clock rather than measured, so that a stall of the server
// itself, or a clock that is stepped hours at once, drops nobody.
constexpr double kSweepSeconds = 15;
// A websocket that has sent nothing for a whole sweep is pinged, and its pong counts: a client that only
// listens, or lies in the background, still answers. About three minutes.
constexpr int kQuietSweepsOfWebSocket = 12;
// Until the head of the first request is in whole, and then between requests over HTTP.
constexpr int kQuietSweepsOfRequest = 2;

// Clients join a base URL and a file name without looking for a slash between them.
std::string CleanPath(const QUrl& url) {
    return QDir::cleanPath(url.path()).toStdString();
}

class DocumentServer final : public QAbstractHttpServer {
public:
    struct Entry {
        QByteArray contentType;
        Gateway::Document document;
    };

    std::map<std::string, Entry> entries;

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
        const std::string path = CleanPath(request.url());
        auto entry = entries.find(path);
        if (entry == entries.end()) entry = entries.find(path.substr(0, path.find('/', 1) + 1));
        if (entry == entries.end() || request.method() != QHttpServerRequest::Method::Get) return false;
        const std::string body = entry->second.document(request.value("Host").toStdString());
        makeResponder(request, socket).write(QByteArray::fromStdString(body), entry->second.contentType);
        return true;
    }

    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override {
        makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
    }
};

// Waits for the head of each new connection's first request and leaves it to the HTTP server unless `claim`
// takes it. Until a socket is a websocket, it is given a short while to say something.
class SortingListener final : public QTcpServer {
public:
    using Claim = std::function<bool(const std::string& path, QTcpSocket& socket)>;

    explicit SortingListener(Claim claim) : _claim(std::move(claim)) {}

    void Sweep() {
        std::vector<QTcpSocket*> quiet;
        std::erase_if(_watched, [&](Watch& watch) {
            if (!watch.socket) return true;
            if (++watch.quietSweeps >= kQuietSweepsOfRequest) quiet.push_back(watch.socket);
            return false;
        });
        for (QTcpSocket* socket : quiet) socket->abort();
    }

private:
    // Until it is sorted, a socket's sweeps count from its connection, so a trickle of bytes does not
    // stretch them.
    struct Watch {
        QPointer<QTcpSocket> socket;
        int quietSweeps = 0;
    };

    void incomingConnection(qintptr descriptor) override {
        auto* socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        _watched.push_back({socket});
        connect(socket, &QTcpSocket::disconnected, this, [socket] { socket->deleteLater(); });
        connect(socket, &QTcpSocket::readyRead, this,
                [this, socket, watch = std::prev(_watched.end())] { Sort(*socket, watch); });
    }

    void Sort(QTcpSocket& socket, std::list<Watch>::iterator watch) {
        // Nothing is sorted before the whole head is in, so that the upgrade of a websocket runs at once and
        // no socket waits half upgraded where nobody watches it.
        const QByteArray head = socket.peek(kMaxRequestHead);
        if (!head.contains("\r\n\r\n")) {
            const qint64 limit = socket.canReadLine() ? kMaxRequestHead : kMaxRequestLine;
            if (socket.bytesAvailable() > limit) socket.abort();
            return;
        }
        socket.disconnect(this);
        const QByteArray target = head.split(' ').value(1);
        if (_claim(CleanPath(QUrl::fromEncoded(target)), socket)) {
            _watched.erase(watch);
        } else {
            watch->quietSweeps = 0;
            const auto heard = [watch] { watch->quietSweeps = 0; };
            connect(&socket, &QTcpSocket::readyRead, this, heard);
            connect(&socket, &QTcpSocket::bytesWritten, this, heard);
            addPendingConnection(&socket);
            Q_EMIT newConnection();
        }
        // The new owner has missed the notice for what is already in the buffer.
        if (socket.bytesAvailable() > 0) Q_EMIT socket.readyRead();
    }

    Claim _claim;
    // Sockets that are not websockets, in the order they came.
    std::list<Watch> _watched;
};

}  // namespace

class Gateway::Impl : public QObject {
public:
    explicit Impl(Scheduler& scheduler) : _scheduler(scheduler) {
        connect(&_upgrader, &QWebSocketServer::newConnection, this, [this] {
            while (QWebSocket* socket = _upgrader.nextPendingConnection()) Open(socket);
        });
        SweepLater();
    }

    ~Impl() override { _scheduler.Cancel(_sweep); }

    int Listen(const std::string& address, int port) {
        const QHostAddress host(QString::fromStdString(address));
        if (host.isNull()) throw std::runtime_error(fmt::format("\"{}\" is not an IP address", address));

        auto listener =
            std::make_unique<SortingListener>([this](const std::string& path, QTcpSocket& socket) {
                if (!acceptors.contains(path)) return false;
                _upgrader.handleConnection(&socket);
                return true;
            });
        if (!listener->listen(host, static_cast<quint16>(port))) {
            throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", address, port,
                                                 listener->errorString().toStdString()));
        }
        _listener = std::move(listener);
        documents.bind(_listener.get());
        return _listener->serverPort();
    }

    void Stop() {
        for (auto& [id, connection] : _connections) {
            connection.webSocket->disconnect(this);
            connection.webSocket->abort();
        }
        _connections.clear();
        _listener.reset();
    }

    DocumentServer documents;
    std::map<std::string, Acceptor> acceptors;
    Traffic traffic;

private:
    struct Connection {
        std::unique_ptr<QWebSocket> webSocket;
        std::unique_ptr<Socket> socket;
        std::unique_ptr<SocketHandler> handler;
        std::uint64_t received = 0;
        int quietSweeps = 0;
        bool isSentAway = false;
    };

    void SweepLater() {
        _sweep = _scheduler.After(kSweepSeconds, [this] {
            if (_listener) _listener->Sweep();
            for (auto& [id, connection] : _connections) Sweep(connection);
            SweepLater();
        });
    }

    // A socket that was sent away and still lingers gets no more say.
    static void Sweep(Connection& connection) {
        QWebSocket& webSocket = *connection.webSocket;
        if (connection.isSentAway) return webSocket.abort();
        if (++connection.quietSweeps >= kQuietSweepsOfWebSocket) {
            connection.isSentAway = true;
            webSocket.close(QWebSocketProtocol::CloseCodeGoingAway, QStringLiteral("idle"));
        } else if (connection.quietSweeps > 1) {
            webSocket.ping();
        }
    }

    void Open(QWebSocket* webSocket) {
        std::unique_ptr<QWebSocket> owned(webSocket);
        const auto acceptor = acceptors.find(CleanPath(webSocket->requestUrl()));
        if (acceptor == acceptors.end()) {
            owned.release()->deleteLater();
            return;
        }
        webSocket->setMaxAllowedIncomingFrameSize(kMaxMessageSize);
        webSocket->setMaxAllowedIncomingMessageSize(kMaxMessageSize);

        const std::uint64_t id = ++traffic.opened;
        Connection& connection = _connections[id];
        connection.webSocket = std::move(owned);
        connection.socket = std::make_unique<Socket>(*webSocket, traffic);
        connection.handler = acceptor->second(*connection.socket);

        connect(webSocket, &QWebSocket::textMessageReceived, this,
                [this, &connection](const QString& text) { Deliver(connection, text.toUtf8()); });
        connect(webSocket, &QWebSocket::binaryMessageReceived, this,
                [this, &connection](const QByteArray& bytes) { Deliver(connection, bytes); });
        connect(webSocket, &QWebSocket::pong, this, [&connection] { connection.quietSweeps = 0; });
        // Queued, so that no handler is destroyed inside a call of its own.
        connect(
            webSocket, &QWebSocket::disconnected, this, [this, id] { Close(id); }, Qt::QueuedConnection);
        // A peer that sent a close or a broken frame along with its upgrade is gone before anybody listens.
        if (webSocket->state() != QAbstractSocket::ConnectedState)
            QMetaObject::invokeMethod(
                this, [this, id] { Close(id); }, Qt::QueuedConnection);
    }

    void Deliver(Connection& connection, const QByteArray& bytes) {
        RunGuarded("a websocket message",
                   [&] { connection.handler->OnMessage(std::string_view(bytes.data(), bytes.size())); });
        ++connection.received;
        ++traffic.received;
        connection.quietSweeps = 0;
    }

    void Close(std::uint64_t id) {
        const auto closed = _connections.extract(id);
        if (!closed) return;
        closed.mapped().webSocket->disconnect(this);
        RunGuarded("a websocket's close", [&] { closed.mapped().handler->OnClosed(); });
        ++traffic.closed;
        traffic.receivedOnClosed += closed.mapped().received;
        traffic.sentOnClosed += closed.mapped().socket->Sent();
    }

    Scheduler& _scheduler;
    Scheduler::TimerId _sweep = 0;
    QWebSocketServer _upgrader{QString(), QWebSocketServer::NonSecureMode};
    std::unique_ptr<SortingListener> _listener;
    std::map<std::uint64_t, Connection> _connections;
};

Gateway::Gateway(Scheduler& scheduler) : _impl(std::make_unique<Impl>(scheduler)) {}

Gateway::~Gateway() {
    Stop();
}

void Gateway::Accept(const std::string& path, Acceptor acceptor) {
    _impl->acceptors[path] = std::move(acceptor);
}

void Gateway::Serve(const std::string& path, const std::string& contentType, Document document) {
    _impl->documents.entries[path] = {QByteArray::fromStdString(contentType), std::move(document)};
}

int Gateway::Listen(const std::string& address, int port) {
    return _impl->Listen(address, port);
}

void Gateway::Stop() {
    _impl->Stop();
}

const Traffic& Gateway::WebSocketTraffic() const {
    return _impl->traffic;
}

}  // namespace pipfort::server
