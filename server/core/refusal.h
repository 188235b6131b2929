// How an operation says no. A refusal rolls the operation's transaction back and becomes the answer's
// "errorCode".
#pragma once

#include <stdexcept>

namespace pipfort::server {

inline constexpr const char* kOk = "ok";
inline constexpr const char* kParamsWrong = "paramsWrong";
inline constexpr const char* kNotEnoughMoney = "notEnoughMoney";

struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void Require(bool condition, const char* errorCode) {
    if (!condition) throw Refusal(errorCode);
}

}  // namespace pipfort::server
