// HTTP through Qt Network, on the network thread.
#pragma once

#include <memory>

#include "platform/http.h"

namespace pipfort::platform {

class NetworkThread;

class QtHttp : public Http {
public:
    explicit QtHttp(std::shared_ptr<NetworkThread> thread) : _thread(std::move(thread)) {}

    std::unique_ptr<HttpRequest> Get(const std::string& url, Callback done) override;

private:
    std::shared_ptr<NetworkThread> _thread;
};

}  // namespace pipfort::platform
