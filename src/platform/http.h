// HTTP downloads. The transfer runs on the network thread; calls and callbacks belong to the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pipfort::platform {

struct HttpResponse {
    // The HTTP status, or 0 when no complete response arrived.
    int status = 0;
    // The bytes as the server sent them: a content encoding is not undone.
    std::vector<std::uint8_t> body;
    // Why no complete response arrived; empty otherwise.
    std::string error;

    bool Succeeded() const { return status >= 200 && status < 300; }
};

// A request in flight. Destroying it abandons the transfer, and the callback does not run.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;
};

// The facility that sends requests.
class Http {
public:
    using Callback = std::function<void(HttpResponse response)>;

    virtual ~Http() = default;

    // Fetches an http or https address; any other, also as the target of a redirect, fails. So does a
    // transfer that takes too long or grows too large. `done` runs once, at the start of a later frame, and
    // may destroy the request.
    [[nodiscard]] virtual std::unique_ptr<HttpRequest> Get(const std::string& url, Callback done) = 0;
};

}  // namespace pipfort::platform
