// A connection of its own for one request, which is how the auth server is spoken to.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "net/answer.h"

namespace pipfort {

class ParloClient;

class SingleRequestClient : public Component {
public:
    static constexpr std::string_view kErrorConnectionFailed = "connectionFailed";

    using Component::Component;

    // Calls back once: with the first message of the request's type, or with `kErrorConnectionFailed`.
    static void Request(const std::string& url, Record request, AnswerCallback callback);

private:
    void InitClient(ParloClient& client, const std::string& url, Record request, AnswerCallback callback);
    void OnConnectionSucceeded(const Record&);
    void OnConnectionFailed(const Record&);
    void OnResponse(const Record& message);
    void Finish(const Record& answer);
    void DisposeClient();

    Ref<ParloClient> _client;
    Record _request;
    std::string _messageType;
    AnswerCallback _callback;
};

}  // namespace pipfort
