/*
 * Sends on a Qt websocket and counts each message both for this socket and in the server's totals.
 */
#include "server/core/socket.h"

#include <QUrl>
#include <QWebSocket>

#include "server/core/traffic.h"

namespace pipfort::server {

void Socket::Send(std::string_view bytes) {
    // Returning before the counters keeps messages that were not handed to Qt out of both.
    if (_socket.state() != QAbstractSocket::ConnectedState) return;
    ++_traffic.sent;
    ++_sent;
    _socket.sendBinaryMessage(QByteArray(bytes.data(), std::ssize(bytes)));
}

void Socket::Close() {
    _socket.close();
}

std::string Socket::UrlOf(std::string_view path) const {
    return "ws://" + _socket.requestUrl().authority().toStdString() + std::string(path);
}

}  // namespace pipfort::server
