// A bare client for the server's endpoints. It shares only the codecs with the game, so it can also send
// what the game never would. Every wait runs Qt's events and throws std::runtime_error at its deadline.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/expando_object.h"

class QWebSocket;

namespace pipfort {

class WireClient {
public:
    // Waits until the socket is open. A URL that ends in "/service" speaks MessagePack, and its messages
    // are given the shape of the others: "type", "errorCode" and the fields of "data" side by side.
    WireClient(const std::string& url, std::string clientKey);
    ~WireClient();

    // Returns the request's id.
    int Send(const std::string& type, const Record& fields = nullptr);
    void SendText(const std::string& text);
    // As one binary message, which need not be UTF-8.
    void SendBytes(std::string_view bytes);

    // These send and wait for the answer.
    Record Ask(const std::string& type, const Record& fields = nullptr);
    Record Act(const std::string& actionId, const Record& fields = nullptr);  // A "kit/action.self".
    Record LogIn(int userId, const std::string& token);

    // Each takes the oldest such message out of the inbox.
    Record AwaitAnswer(int requestId);
    Record Await(const std::string& type);

    const std::deque<Record>& Inbox() const { return _inbox; }
    bool IsOpen() const;

private:
    Record Take(const std::function<bool(const Record&)>& isWanted, const std::string& what);

    std::unique_ptr<QWebSocket> _socket;
    bool _isService;
    std::string _clientKey;  // Emptied once sent.
    int _lastRequestId = 0;
    std::deque<Record> _inbox;
};

inline std::string CodeOf(const Record& answer) {
    return answer->SafeGetString("errorCode");
}

}  // namespace pipfort
