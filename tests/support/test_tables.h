// A copy of the server's tables for a test to change: give Folder() to the server as its tablesDirectory.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/child_process.h"

namespace pipfort {

class TestTables {
public:
    using Json = nlohmann::json;

    TestTables();

    std::string Folder() const { return _folder.Path(); }

    void SetRows(const std::string& table, Json rows);
    void ChangeRows(const std::string& table, const std::function<void(Json& row)>& change);

private:
    std::string PathOf(const std::string& table) const;

    TemporaryFolder _folder;
};

}  // namespace pipfort
