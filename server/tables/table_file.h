// One table's file, read strictly: whatever is wrong with it is reported with the table's name and the row.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace pipfort::server {

class TableRow {
public:
    TableRow(std::string table, nlohmann::json columns);

    int Id() const { return _id; }

    // As for the client, a missing column is 0 or empty. One of another kind is an error.
    int Int(const std::string& column) const;
    double Number(const std::string& column) const;
    std::string Text(const std::string& column) const;
    bool HasObject(const std::string& column) const;

    // These also check the value.
    int IntFrom(const std::string& column, int least) const;
    int IntBetween(const std::string& column, int least, int most) const;
    double NumberAbove(const std::string& column, double bound) const;
    std::string Choice(const std::string& column, std::initializer_list<std::string_view> choices) const;

    // Throws std::runtime_error with the rule's text unless it holds.
    void Check(bool holds, std::string_view rule) const;

private:
    std::string _table;
    nlohmann::json _columns;
    int _id = 0;
};

class TableFile {
public:
    TableFile(const std::string& directory, std::string name);

    const std::string& Text() const { return _text; }
    const std::vector<TableRow>& Rows() const { return _rows; }

    // The rows of a table whose ids must run from 1 in file order.
    const std::vector<TableRow>& NumberedRows(int leastCount = 1) const;

    void Check(bool holds, std::string_view rule) const;

private:
    std::string _name;
    std::string _text;
    std::vector<TableRow> _rows;
};

using TableFiles = std::map<std::string, TableFile>;

}  // namespace pipfort::server
