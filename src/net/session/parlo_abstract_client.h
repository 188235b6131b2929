// What a session needs of its transport: whether it is connected, and four notices.
#pragma once

#include <functional>

#include "data/value.h"

namespace pipfort {

class ParloAbstractClient {
public:
    virtual ~ParloAbstractClient() = default;

    std::function<void()> OnConnectionSucceeded;
    std::function<void()> OnConnectionFailed;
    std::function<void()> OnConnectionLost;
    std::function<void(const Record& message)> OnMessageReceived;

    virtual bool Connected() const { return _connected; }
    // Gives no notice.
    virtual void Disconnect() = 0;

    void Dispose() {
        OnConnectionSucceeded = OnConnectionFailed = OnConnectionLost = nullptr;
        OnMessageReceived = nullptr;
        Disconnect();
    }

protected:
    bool _connected = false;
};

}  // namespace pipfort
