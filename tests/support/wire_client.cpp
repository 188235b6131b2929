/*
 * Talks to the server as a bare websocket client, over the session wire or, when the address ends
 * in "/service", the service wire. Send numbers each request and returns the id; arriving frames
 * are decoded into _inbox with the same type, errorCode and _requestID fields on either wire. Take
 * pumps events until a wanted message is there, and Ask, Act and LogIn build on Send and
 * AwaitAnswer.
 */
#include "tests/support/wire_client.h"

#include <stdexcept>

#include <QWebSocket>

#include "data/haxe_serializer.h"
#include "data/pack_array.h"
#include "data/pack_map.h"
#include "data/session_frame.h"
#include "tests/support/local_server.h"

namespace pipfort {
namespace {

// Converts nested maps and arrays recursively into records and lists; other values are taken as
// they are.
Value FromPack(const PackValue& value) {
    if (value.ValueType() == PackType::Map) {
        const Record record = MakeRecord();
        for (const auto& [key, field] : value.AsMap()) record->Set(key.To<std::string>(), FromPack(field));
        return record;
    }
    if (value.ValueType() == PackType::Array) {
        const List list = MakeList();
        for (const PackValue& element : value.AsArray()) list->push_back(FromPack(element));
        return list;
    }
    return value.Value();
}

// Lifts the envelope into the data: {t: "a", id: 3, errorCode: "ok", data: {x: 1}} becomes {x: 1,
// type: "a", errorCode: "ok", _requestID: 3}. Without a data record it returns null, and the
// receiving handler drops the message.
Record DecodeServiceFrame(ByteSpan frame) {
    const Record message = FromPack(PackValue::ParseFromBytes(frame)).AsRecord();
    const Record flat = message->GetRecord("data");
    if (!flat) return nullptr;
    flat->Set("type", message->Get("t"));
    flat->Set("errorCode", message->Get("errorCode"));
    flat->Set("_requestID", message->Get("id"));
    return flat;
}

}  // namespace

WireClient::WireClient(const std::string& url, std::string clientKey)
    : _socket(std::make_unique<QWebSocket>()),
      _isService(url.ends_with("/service")),
      _clientKey(std::move(clientKey)) {
    QObject::connect(_socket.get(), &QWebSocket::binaryMessageReceived, [this](const QByteArray& bytes) {
        // Only a view into bytes, so it has to be decoded before the handler returns.
        const ByteSpan frame = AsBytes(std::string_view(bytes.data(), bytes.size()));
        if (const Record message = _isService ? DecodeServiceFrame(frame) : DecodeSessionFrame(frame)) {
            _inbox.push_back(message);
        }
    });
    _socket->open(QUrl(QString::fromStdString(url)));
    if (!PumpEventsUntil([this] { return IsOpen(); })) throw std::runtime_error("cannot connect to " + url);
}

WireClient::~WireClient() {
    // The handler captures this, so it is detached before the members go.
    _socket->disconnect();
}

int WireClient::Send(const std::string& type, const Record& fields) {
    // Works on a copy, which leaves the caller's record unchanged.
    ExpandoObject request = fields ? *fields : ExpandoObject();
    // The exchange empties _clientKey, so only the first request carries it.
    if (!_clientKey.empty()) request.Set(_isService ? "ckey" : "clientKey", std::exchange(_clientKey, {}));
    const int id = ++_lastRequestId;

    if (!_isService) {
        request.Set("messageType", type);
        request.Set("_requestID", id);
        SendText(HaxeSerializer::Run(std::make_shared<ExpandoObject>(request)));
        return id;
    }
    // On this wire the fields go under "data", and the type and id stay outside.
    PackMap data;
    for (const auto& [key, value] : request) data.Add(key, PackValue::From(value));
    PackMap message;
    message.Add("t", type);
    message.Add("data", data);
    message.Add("id", id);
    _socket->sendBinaryMessage(QByteArray::fromStdString(std::string(AsText(message.EncodeToBytes()))));
    return id;
}

void WireClient::SendText(const std::string& text) {
    _socket->sendTextMessage(QString::fromStdString(text));
}

void WireClient::SendBytes(std::string_view bytes) {
    _socket->sendBinaryMessage(QByteArray(bytes.data(), std::ssize(bytes)));
}

Record WireClient::Ask(const std::string& type, const Record& fields) {
    return AwaitAnswer(Send(type, fields));
}

Record WireClient::Act(const std::string& actionId, const Record& fields) {
    // Copied for the same reason as in Send, since actionID is added.
    const Record request = fields ? std::make_shared<ExpandoObject>(*fields) : MakeRecord();
    request->Set("actionID", actionId);
    return Ask("kit/action.self", request);
}

Record WireClient::LogIn(int userId, const std::string& token) {
    return Ask("user.login", MakeRecord({{"id", userId}, {"token", token}}));
}

Record WireClient::AwaitAnswer(int requestId) {
    return Take([requestId](const Record& message) { return message->Get("_requestID") == Value(requestId); },
                "the answer to request " + std::to_string(requestId));
}

Record WireClient::Await(const std::string& type) {
    return Take([&type](const Record& message) { return message->SafeGetString("type") == type; }, type);
}

bool WireClient::IsOpen() const {
    return _socket->state() == QAbstractSocket::ConnectedState;
}

Record WireClient::Take(const std::function<bool(const Record&)>& isWanted, const std::string& what) {
    // A closed connection ends the wait early, but the inbox is searched once more, so an answer
    // that came before the close still counts.
    PumpEventsUntil([&] { return std::ranges::any_of(_inbox, isWanted) || !IsOpen(); });
    const auto found = std::ranges::find_if(_inbox, isWanted);
    if (found == _inbox.end()) throw std::runtime_error("never received " + what);
    const Record message = *found;
    // Removes only the oldest match. The others stay for later calls, so answers can be awaited in
    // another order than they arrive.
    _inbox.erase(found);
    return message;
}

}  // namespace pipfort
