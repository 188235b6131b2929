/*
 * Sends a purchase from either store to its own operation, and hands back the same three reply
 * values for both.
 */
#include "api/modules/parlo_api_module_payment.h"

#include "api/modules/operation.h"

namespace pipfort {

bool ParloApiModulePaymentApple::Notify(const std::string& receipt, NotifyCallback callback) {
    // The receipt is all the caller gives; token and itemID come from the reply.
    return Operation::OnSession(_api, "kit/payment/apple.notify", {{"receipt", receipt}})
        .Send(std::move(callback), "errorCode", "token", "itemID");
}

bool ParloApiModulePaymentGoogle::Notify(const std::string& token, const std::string& itemID,
                                         NotifyCallback callback) {
    // Here the caller names the token and item itself, token first.
    return Operation::OnSession(_api, "kit/payment/google.notify", {{"token", token}, {"itemID", itemID}})
        .Send(std::move(callback), "errorCode", "token", "itemID");
}

}  // namespace pipfort
