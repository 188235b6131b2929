// The player's logic trees: state machines that the server runs, such as the daily bonus.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "api/records/server_record.h"

namespace pipfort {

// clang-format off
// One outcome of a node.
struct UserLogicResult : ServerRecord<UserLogicResult> {
    PIPFORT_RECORD(UserLogicResult,
        (std::string, name),
        (std::string, type),
        (std::string, stringID),
        (Value, custom),
        (int, nodeID),
        (bool, onFail),
        (int, itemID),
        (int, value))
};

// One counter of a node.
struct UserLogicVar : ServerRecord<UserLogicVar> {
    PIPFORT_RECORD(UserLogicVar,
        (std::string, type),
        (std::string, name),
        (std::string, stringID),
        (int, value),
        (int, maxValue),
        (std::string, condName),
        (float, condValue))
};

struct UserLogicNode : ServerRecord<UserLogicNode> {
    PIPFORT_RECORD(UserLogicNode,
        (int, id),
        (std::string, stringID),
        (int, treeID),
        (std::vector<std::optional<std::string>>, tags),
        (std::string, name),
        (std::string, note),
        (bool, isVisible),
        (std::vector<UserLogicResult>, results),
        (std::vector<UserLogicVar>, vars))
};

struct UserLogicTree : ServerRecord<UserLogicTree> {
    PIPFORT_RECORD(UserLogicTree,
        (int, id),
        (std::string, stringID),
        (UserLogicNode, node))  // Where the player stands in the tree.
};

// The second part of the name of this tree's node is the day; the name contains "wait" once it is claimed.
inline constexpr int kDailyBonusTreeID = 1;
// clang-format on

}  // namespace pipfort
