/*
 * Copies the table files into a temporary folder and rewrites single tables there as JSON objects
 * with their rows under "list".
 */
#include "tests/support/test_tables.h"

#include <filesystem>
#include <fstream>

#include "engine/base/files.h"

namespace pipfort {

TestTables::TestTables() {
    std::filesystem::copy(std::filesystem::canonical(AssetPath("tables")), Folder());
}

void TestTables::SetRows(const std::string& table, Json rows) {
    std::ofstream(PathOf(table)) << Json{{"list", std::move(rows)}};
}

void TestTables::ChangeRows(const std::string& table, const std::function<void(Json& row)>& change) {
    // Only the rows are kept; SetRows writes a new object around them.
    Json rows = Json::parse(std::ifstream(PathOf(table)))["list"];
    for (Json& row : rows) change(row);
    SetRows(table, std::move(rows));
}

std::string TestTables::PathOf(const std::string& table) const {
    return Folder() + "/" + table + ".json";
}

}  // namespace pipfort
