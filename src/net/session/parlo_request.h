// One request on a session. Its callback runs at most once: with the server's answer, from the frame update,
// or at once with a local error. Make it with std::make_shared; it keeps itself alive while it waits.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/ref.h"
#include "net/answer.h"

namespace pipfort {

class ParloClient;

class ParloRequest : public Tracked, public std::enable_shared_from_this<ParloRequest> {
public:
    static constexpr std::string_view ERROR_INVALIND_CLIENT = "invalidClient";
    static constexpr std::string_view ERROR_NO_CONNECTION = "noConnection";
    static constexpr std::string_view ERROR_NOT_LOGGED_IN = "notLoggedIn";
    static constexpr std::string_view ERROR_INVALIND_DATA = "invalidData";

    // An empty type is taken from the record's "messageType".
    ParloRequest(Ref<ParloClient> client, std::string messageType);

    const std::string& MessageType() const { return _messageType; }
    const Record& Data() const { return _data; }
    void SetData(Record data) { _data = std::move(data); }

    // Without a callback the answer is dropped.
    virtual void Request(AnswerCallback callback);
    // Ends the request without calling back.
    virtual void Dispose();

protected:
    void SetCallback(AnswerCallback callback);
    virtual void InvokeCallback(const AnswerCallback& callback, const Record& answer);
    // Calls the stored callback and forgets it.
    void InvokeCallback(const Record& answer);
    virtual void SendRequest();
    virtual void OnConnectionLost();
    virtual bool CheckResponse(const Record& message) const;

    // False when there is no type to be found.
    bool ResolveMessageType();
    // Moves the request, and its subscriptions, to another client.
    void ListenTo(Ref<ParloClient> client);

    int _requestId = 0;

private:
    void OnMessageReceived(const Record& message);

    Ref<ParloClient> _client;
    std::string _messageType;
    Record _data;
    AnswerCallback _callback;
};

}  // namespace pipfort
