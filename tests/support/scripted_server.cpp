/*
 * Accepts websocket connections, decodes each message into a Record and keeps it in requests for
 * the test to inspect. Text messages are read as session requests and binary ones as service
 * requests. _senders remembers which socket each request came from, so that Answer and
 * CloseConnectionOf reach the right client, while SendFrame and Close use the newest socket.
 */
#include "tests/support/scripted_server.h"

#include <stdexcept>

#include <fmt/format.h>

#include "data/haxe_unserializer.h"
#include "data/session_frame.h"
#include "net/service/pack_conversion.h"

namespace pipfort {

ScriptedServer::ScriptedServer() : _server("scripted", QWebSocketServer::NonSecureMode) {
    QObject::connect(&_server, &QWebSocketServer::newConnection, [this] { Accept(); });
    SetListening(true);
}

ScriptedServer::~ScriptedServer() {
    for (QWebSocket* socket : _sockets) {
        // Drops the handlers that have _server as their context, so deleting an open socket cannot
        // call back into this half-destroyed object.
        socket->disconnect(&_server);
        delete socket;
    }
}

std::string ScriptedServer::Url() const {
    return fmt::format("ws://127.0.0.1:{}", _port);
}

void ScriptedServer::SetListening(bool listening) {
    if (!listening) return _server.close();
    // The first call passes port 0 and gets a free port. Later calls ask for that same port again,
    // so Url stays valid after listening was off.
    if (!_server.listen(QHostAddress::LocalHost, _port))
        throw std::runtime_error("the scripted server has no port");
    _port = _server.serverPort();
}

void ScriptedServer::Accept() {
    // Sockets stay in the list after they disconnect, until the destructor, so the pointers in
    // _senders remain valid.
    QWebSocket* socket = _sockets.emplace_back(_server.nextPendingConnection());
    ++_openConnections;
    QObject::connect(socket, &QWebSocket::disconnected, &_server, [this] { --_openConnections; });
    QObject::connect(socket, &QWebSocket::bytesWritten, &_server,
                     [this](qint64 count) { _bytesWritten += count; });
    QObject::connect(socket, &QWebSocket::textMessageReceived, &_server, [this, socket](const QString& text) {
        Receive(socket, HaxeUnserializer::Run(text.toStdString()).AsRecord());
    });
    QObject::connect(
        socket, &QWebSocket::binaryMessageReceived, &_server, [this, socket](const QByteArray& frame) {
            Receive(socket,
                    ConvertToExpandoObject(PackValue::ParseFromBytes(AsBytes(frame.toStdString())).AsMap()));
        });
}

void ScriptedServer::Receive(QWebSocket* socket, const Record& request) {
    // Both records are made before onRequest runs, so the callback can already call Answer.
    requests.push_back(request);
    _senders[request] = socket;
    if (onRequest) onRequest(request);
}

std::string ScriptedServer::TypeOf(const Record& request) {
    return request->SafeGetString("messageType", request->SafeGetString("t"));
}

std::vector<Record> ScriptedServer::RequestsOf(const std::string& type) const {
    std::vector<Record> matching = requests;
    std::erase_if(matching, [&](const Record& request) { return TypeOf(request) != type; });
    return matching;
}

// The wire is told from the request's own keys. A session request with _requestID 7 gets type,
// _requestID 7 and errorCode; a service one gets t, id and errorCode. Either answer leaves as a
// binary frame. A request that did not arrive here makes at() throw.
void ScriptedServer::Answer(const Record& request, const std::string& errorCode, Fields fields) {
    const bool isSession = request->ContainsKey("messageType");
    const char* idKey = isSession ? "_requestID" : "id";
    const Record answer = MakeRecord({{isSession ? "type" : "t", TypeOf(request)},
                                      {idKey, request->Get(idKey)},
                                      {"errorCode", errorCode}});
    for (const auto& [key, value] : fields) answer->Set(key, value);
    Send(_senders.at(request),
         isSession ? EncodeSessionFrame(answer) : ConvertToPackMap(*answer).EncodeToBytes());
}

void ScriptedServer::CloseConnectionOf(const Record& request) {
    _senders.at(request)->close();
}

void ScriptedServer::SendFrame(ByteSpan frame) {
    // Needs at least one accepted connection, as does Close.
    Send(_sockets.back(), frame);
}

void ScriptedServer::Close() {
    _sockets.back()->close();
}

void ScriptedServer::Send(QWebSocket* socket, ByteSpan frame) {
    ++_framesSent;
    socket->sendBinaryMessage(QByteArray(reinterpret_cast<const char*>(frame.data()), std::ssize(frame)));
}

}  // namespace pipfort
