// What every channel's requests have in common: the callback that takes the answer, and local error answers.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/expando_object.h"

namespace pipfort {

using AnswerCallback = std::function<void(const Record& answer)>;

inline constexpr std::string_view kErrorCodeOk = "ok";

inline std::string ErrorCodeOf(const Record& answer) {
    return answer->SafeGetString("errorCode");
}

inline Record MakeErrorAnswer(std::string_view errorCode) {
    return MakeRecord({{"errorCode", errorCode}});
}

}  // namespace pipfort
