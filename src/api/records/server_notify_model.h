// A whole server message that carries notifications, as the profile service reads it.
#pragma once

#include <string>
#include <vector>

#include "api/declared_fields.h"

namespace pipfort {

// clang-format off
class ExpandoObject;

struct ServerNotifyRewardModel {
    PIPFORT_FIELDS(
        (std::string, type),
        (int, amount),
        (std::string, errorCode),
        (int, id))
};

// A result whose type contains "chestContents" is an opened chest, and its id a Chests id.
struct ServerNotifyResultModel {
    PIPFORT_FIELDS(
        (std::string, type),
        (std::string, name),
        (int, hardMoney),
        (int, id),
        (int, softMoney),
        (std::vector<ServerNotifyRewardModel>, rewards))
};

struct ServerNotifyItemModel {
    PIPFORT_FIELDS(
        (int, treeID),
        (std::string, name),
        (std::string, type),
        (std::vector<ServerNotifyResultModel>, results),
        (int, id),
        (bool, isSuccess))
};

struct ServerNotifyModel {
    PIPFORT_FIELDS(
        (std::string, name),
        (std::string, type),
        (std::string, errorCode),
        (int, _requestID),
        (std::vector<ServerNotifyItemModel>, serverNotify))
};

// Missing keys leave their fields at zero. Throws MalformedMessage at a value of the wrong kind.
ServerNotifyModel MapServerNotifyModel(const ExpandoObject& message);
// clang-format on

}  // namespace pipfort
