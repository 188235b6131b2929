// The websocket of the service channel, which carries one MessagePack map per frame. It logs in as soon as it
// opens and pings when idle. Its events are raised as the socket's notices arrive.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "data/value.h"
#include "engine/base/event.h"
#include "net/timers.h"
#include "net/web_socket_wrapper.h"

namespace pipfort {

class PackMap;

class ParloServiceClient : public Tracked {
public:
    static constexpr std::string_view MESSAGE_TYPE_USER_LOGIN = "user.login";
    // A larger frame is dropped unread, like one that does not decode. The longest the service sends, a
    // chat history of forty lines with their senders' profiles, stays below 160 KB. Every byte may stand for
    // a value, which is why the reader also bounds the values of one frame.
    static constexpr std::size_t kMaxFrameBytes = 2 * 1024 * 1024;

    // A handler may destroy the client.
    Event<const Record&> MessageReceived;
    Event<> ConnectionOpened;
    Event<> ConnectionClosed;
    Event<> LoginSucceeded;
    Event<const std::string& /*errorCode*/> LoginFailed;

    // Does nothing while a socket is open or still opening.
    void Connect();
    void Disconnect();
    bool Connected() const { return _webSocket && _webSocket->Connected(); }
    bool LoggedIn() const { return _loggedIn && Connected(); }

    // The request id, or 0 without an open socket.
    int SendRequest(const std::string& messageType, const Record& data);
    int SendRequest(PackMap map);
    void RequestLogin();

    // The owner calls this once per frame.
    void UpdateHeartbeat();

private:
    void OnWebSocketConnected();
    void OnWebSocketClosed();
    void ProcessMessage(ByteSpan frame);
    void ProcessLoginAnswer(const std::string& errorCode);

    std::unique_ptr<WebSocketWrapper> _webSocket;
    bool _loggedIn = false;
    int _requestId = 0;
    Heartbeat _heartbeat;
};

}  // namespace pipfort
