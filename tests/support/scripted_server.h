// A real websocket server that does only what the test tells it to, so it can be silent, close or send
// garbage. It speaks the session's wire to text frames and the service channel's to binary ones.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QWebSocket>
#include <QWebSocketServer>

#include "data/expando_object.h"

namespace pipfort {

class ScriptedServer {
public:
    using Fields = std::initializer_list<ExpandoObject::Entry>;

    ScriptedServer();
    ~ScriptedServer();

    std::string Url() const;
    // While off, connects fail.
    void SetListening(bool listening);

    // Runs for each request as it arrives.
    std::function<void(const Record& request)> onRequest;
    std::vector<Record> requests;
    std::vector<Record> RequestsOf(const std::string& type) const;
    static std::string TypeOf(const Record& request);

    // On the request's own connection and wire.
    void Answer(const Record& request, const std::string& errorCode = "ok", Fields fields = {});
    void CloseConnectionOf(const Record& request);
    // On the newest connection.
    void SendFrame(ByteSpan frame);
    void Close();

    int OpenConnections() const { return _openConnections; }
    std::int64_t FramesSent() const { return _framesSent; }
    // Includes the pongs, which are the only trace that a ping leaves.
    std::int64_t BytesWritten() const { return _bytesWritten; }

private:
    void Accept();
    void Receive(QWebSocket* socket, const Record& request);
    void Send(QWebSocket* socket, ByteSpan frame);

    QWebSocketServer _server;
    quint16 _port = 0;
    std::vector<QWebSocket*> _sockets;
    std::map<Record, QWebSocket*> _senders;
    int _openConnections = 0;
    std::int64_t _framesSent = 0;
    std::int64_t _bytesWritten = 0;
};

}  // namespace pipfort
