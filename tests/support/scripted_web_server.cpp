/*
 * Serves pages over plain TCP, one request per connection. Read waits for the whole header, notes
 * the path and either answers through Respond or, while holding, queues the socket until Release.
 */
#include "tests/support/scripted_web_server.h"

#include <stdexcept>

#include <fmt/format.h>

namespace pipfort {

ScriptedWebServer::ScriptedWebServer() {
    if (!_server.listen(QHostAddress::LocalHost))
        throw std::runtime_error("the scripted web server has no port");
    QObject::connect(&_server, &QTcpServer::newConnection, [this] {
        QTcpSocket* socket = _server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, &_server, [this, socket] { Read(*socket); });
    });
}

std::string ScriptedWebServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", _server.serverPort(), path);
}

void ScriptedWebServer::Release() {
    _holding = false;
    // The exchange empties _held before any answer is written. A QPointer turns null if its socket
    // was destroyed while waiting.
    for (const auto& [socket, path] : std::exchange(_held, {})) {
        if (socket) Respond(*socket, path);
    }
}

void ScriptedWebServer::Read(QTcpSocket& socket) {
    // A header can arrive in parts; peeking leaves them in the socket until the blank line is
    // there.
    if (!socket.peek(socket.bytesAvailable()).contains("\r\n\r\n")) return;
    // "GET /a.png HTTP/1.1" gives "/a.png".
    const std::string path = socket.readAll().split(' ').at(1).toStdString();
    requestedPaths.push_back(path);
    if (_holding) {
        _held.emplace_back(&socket, path);
    } else {
        Respond(socket, path);
    }
}

void ScriptedWebServer::Respond(QTcpSocket& socket, const std::string& path) {
    const Page page = pages.contains(path) ? pages.at(path) : Page{"Not found", 404};
    socket.write(QByteArray::fromStdString(
        fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", page.status,
                    page.body.size(), page.headers, page.body)));
    socket.disconnectFromHost();
}

}  // namespace pipfort
