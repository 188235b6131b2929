/*
 * Runs one websocket session: Connect opens it, the opening triggers the login request, and an
 * accepted answer marks the client as logged in and starts the heartbeat. Incoming frames are
 * decoded to records, checked for the login answer and then raised as MessageReceived. Outgoing
 * requests share one counter for their ids. Because handlers may destroy the client, code that
 * raises an event checks the client's lifetime before it touches members again.
 */
#include "net/service/parlo_service_client.h"

#include "data/data_error.h"
#include "net/answer.h"
#include "net/auth/parlo_auth_communicator.h"
#include "net/net_log.h"
#include "net/parlo_config.h"
#include "net/service/pack_conversion.h"

namespace pipfort {
namespace {

// Null for a frame that holds no map.
Record DecodeFrame(ByteSpan frame) {
    if (frame.size() > ParloServiceClient::kMaxFrameBytes) {
        NetLog::Error("[ParloServiceClient] A frame of {} bytes is dropped unread", frame.size());
        return nullptr;
    }
    try {
        const PackValue value = PackValue::ParseFromBytes(frame);
        // A frame that decodes to something other than a map is dropped without a log line.
        return value.ValueType() == PackType::Map ? ConvertToExpandoObject(value.AsMap()) : nullptr;
    } catch (const DataError& failure) {
        NetLog::Error("[ParloServiceClient] A frame that does not decode is dropped: {}", failure.what());
        return nullptr;
    }
}

}  // namespace

void ParloServiceClient::Connect() {
    // The pointer is set from the first attempt until Disconnect, so a socket that is still
    // opening also counts.
    if (_webSocket) return;
    const std::string& url = ParloConfig::Instance().ServiceWebsocketURL();
    NetLog::Info("[ParloServiceClient] WebSocket Connect to {}", url);
    _webSocket = std::make_unique<WebSocketWrapper>();
    // The handlers are in place before Connect, so that no notice can come too early for them.
    _webSocket->OnConnectionOpened = [this] { OnWebSocketConnected(); };
    _webSocket->OnConnectionClosed = [this] { OnWebSocketClosed(); };
    _webSocket->ProcessMessage = [this](ByteSpan frame) { ProcessMessage(frame); };
    _webSocket->Connect(url);
}

// The request counter is not reset, so ids keep rising when the same client connects again.
void ParloServiceClient::Disconnect() {
    _loggedIn = false;
    _heartbeat.Stop();
    _webSocket.reset();
}

int ParloServiceClient::SendRequest(const std::string& messageType, const Record& data) {
    PackMap map;
    map.Add("t", messageType);
    map.Add("data", data ? ConvertToPackMap(*data) : PackMap());
    return SendRequest(map);
}

int ParloServiceClient::SendRequest(PackMap map) {
    // Leaves before the counter moves, so a request refused here uses up no id.
    if (!Connected()) return 0;
    const PackValue* type = map.Find("t");
    NetLog::Info("[ParloServiceClient] SendRequest - {}", type ? type->ToString() : "");
    // The increment comes first, so the first id is 1 and 0 stays free to mean "not sent". The
    // login takes a number too: on a new client it is 1, unless a ConnectionOpened handler sends
    // something earlier.
    map.Set(PackValue("id"), ++_requestId);
    _webSocket->SendRequest(map.EncodeToBytes());
    _heartbeat.NoteTraffic();
    return _requestId;
}

void ParloServiceClient::RequestLogin() {
    if (_loggedIn || !Connected()) return;
    SendRequest(std::string(MESSAGE_TYPE_USER_LOGIN),
                MakeRecord({{"ckey", ParloConfig::Instance().ClientKey()},
                            {"id", ParloAuthCommunicator::UserID()},
                            {"token", ParloAuthCommunicator::LoginToken()}}));
}

void ParloServiceClient::UpdateHeartbeat() {
    if (!Connected() || !_heartbeat.IsPingDue()) return;
    _webSocket->Ping();
    NetLog::Info("[ParloServiceClient] Heartbeat ping");
}

void ParloServiceClient::OnWebSocketConnected() {
    NetLog::Info("[ParloServiceClient] OnWebSocketConnected");
    const Lifetime life = Life();
    NetLog::Guard("[ParloServiceClient] OnWebSocketConnected - ConnectionOpened invokation error: ",
                  [this] { ConnectionOpened.Raise(); });
    // A handler may also have disconnected, in which case RequestLogin finds no open socket and
    // does nothing.
    if (life.IsAlive()) RequestLogin();
}

void ParloServiceClient::OnWebSocketClosed() {
    NetLog::Info("[ParloServiceClient] OnWebSocketClosed");
    // Comes before the event, so that handlers see a disconnected client and may call Connect at
    // once.
    Disconnect();
    NetLog::Guard("[ParloServiceClient] OnWebSocketClosed - ConnectionClosed invokation error: ",
                  [this] { ConnectionClosed.Raise(); });
}

void ParloServiceClient::ProcessMessage(ByteSpan frame) {
    const Record message = DecodeFrame(frame);
    if (!message) return;
    _heartbeat.NoteTraffic();

    // Until the login is accepted, a message without a type is ignored; afterwards it is passed
    // on.
    if (!_loggedIn && !message->ContainsKey("t")) return;
    // The login answer is known by its type, not its id. Once handled, it still goes on to
    // MessageReceived like any other message.
    if (!_loggedIn && message->SafeGetString("t") == MESSAGE_TYPE_USER_LOGIN) {
        if (!message->ContainsKey("errorCode")) return;
        const Lifetime life = Life();
        ProcessLoginAnswer(ErrorCodeOf(message));
        if (!life.IsAlive()) return;
    }

    NetLog::Info("[ParloServiceClient] ProcessMessage - {}", MaskedJson(message));
    NetLog::Guard("[ParloServiceClient] ProcessMessage - MessageReceived invokation error: ",
                  [&] { MessageReceived.Raise(message); });
}

void ParloServiceClient::ProcessLoginAnswer(const std::string& errorCode) {
    // A refused login leaves the socket open and the client not logged in.
    if (errorCode != kErrorCodeOk) {
        NetLog::Guard("[ParloServiceClient] ProcessMessage - LoginFailed invokation error: ",
                      [&] { LoginFailed.Raise(errorCode); });
        return;
    }
    // Set before the event, so that handlers already find LoggedIn() true and can send.
    _loggedIn = true;
    _heartbeat.Start();
    NetLog::Guard("[ParloServiceClient] ProcessMessage - LoginSucceeded invokation error: ",
                  [this] { LoginSucceeded.Raise(); });
}

}  // namespace pipfort
