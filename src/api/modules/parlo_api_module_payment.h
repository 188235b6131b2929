// Hands a store purchase to the server for verification. Receipts and tokens are credentials: never log them.
#pragma once

#include "api/modules/api_module.h"

namespace pipfort {

class ParloApiModulePaymentApple : public ApiModule {
public:
    using NotifyCallback = std::function<void(const std::string& errorCode, const std::string& token,
                                              const std::string& itemID)>;

    using ApiModule::ApiModule;

    bool Notify(const std::string& receipt, NotifyCallback callback = {});
};

class ParloApiModulePaymentGoogle : public ApiModule {
public:
    using NotifyCallback = std::function<void(const std::string& errorCode, const std::string& token,
                                              const std::string& itemID)>;

    using ApiModule::ApiModule;

    bool Notify(const std::string& token, const std::string& itemID, NotifyCallback callback = {});
};

}  // namespace pipfort
