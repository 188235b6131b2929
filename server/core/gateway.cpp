#include "server/core/gateway.h"

#include <map>
#include <stdexcept>

#include <QAbstractHttpServer>
#include <QDir>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>

#include "engine/base/log.h"

namespace pipfort::server {
namespace {

constexpr qint64 kMaxRequestLine = 4096;
constexpr quint64 kMaxMessageSize = 1024 * 1024;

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

// Peeks at each new connection's request line and leaves it to the HTTP server unless `claim` takes it.
class SortingListener final : public QTcpServer {
public:
    using Claim = std::function<bool(const std::string& path, QTcpSocket& socket)>;

    explicit SortingListener(Claim claim) : _claim(std::move(claim)) {}

private:
    void incomingConnection(qintptr descriptor) override {
        auto* socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(socket, &QTcpSocket::disconnected, this, [socket] { socket->deleteLater(); });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Sort(*socket); });
    }

    void Sort(QTcpSocket& socket) {
        if (!socket.canReadLine()) {
            if (socket.bytesAvailable() > kMaxRequestLine) socket.abort();
            return;
        }
        socket.disconnect(this);
        const QByteArray target = socket.peek(kMaxRequestLine).split(' ').value(1);
        if (!_claim(CleanPath(QUrl::fromEncoded(target)), socket)) {
            addPendingConnection(&socket);
            Q_EMIT newConnection();
        }
        // The new owner has missed the notice for what is already in the buffer.
        if (socket.bytesAvailable() > 0) Q_EMIT socket.readyRead();
    }

    Claim _claim;
};

}  // namespace

class Gateway::Impl : public QObject {
public:
    Impl() {
        connect(&_upgrader, &QWebSocketServer::newConnection, this, [this] {
            while (QWebSocket* socket = _upgrader.nextPendingConnection()) Open(socket);
        });
    }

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
    };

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

    QWebSocketServer _upgrader{QString(), QWebSocketServer::NonSecureMode};
    std::unique_ptr<SortingListener> _listener;
    std::map<std::uint64_t, Connection> _connections;
};

Gateway::Gateway() : _impl(std::make_unique<Impl>()) {}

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
