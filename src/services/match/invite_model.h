// An invitation to a private match, or the answer to one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "api/declared_fields.h"
#include "api/records/user_info_model.h"

namespace pipfort {

// clang-format off
struct InviteModel : BaseResponseModel {
    PIPFORT_FIELDS(
        (bool, isPvp),
        (int, userID),  // The other player, whom the next five fields describe.
        (std::vector<int>, deck),
        (std::vector<int>, deckLevels),
        (std::string, name),
        (int, level),
        (int, rating),
        (int, gameID),
        (std::int64_t, _ts))  // When it was made, in UTC seconds.
};
// clang-format on

}  // namespace pipfort
