/*
 * Turns a JSON file into rows whose columns are checked as they are read. TableFile reads and
 * parses the file, builds a TableRow from each element of "list" and refuses repeated ids. The
 * typed getters build on Int, Number and Text, and their failures go through Check, which adds the
 * table and the row to the message.
 */
#include "server/tables/table_file.h"

#include <algorithm>
#include <limits>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/files.h"

namespace pipfort::server {

TableRow::TableRow(std::string table, nlohmann::json columns)
    : _table(std::move(table)), _columns(std::move(columns)) {
    // This must come before the id is read, since looking up a column in anything but an object
    // throws an error of the JSON library that names no table.
    Check(_columns.is_object(), "a row must be an object");
    // Ids start at 1, so until this succeeds _id stays 0 and Check reports a row without a good
    // id.
    _id = IntFrom("id", 1);
}

int TableRow::Int(const std::string& column) const {
    const nlohmann::json value = _columns.value(column, nlohmann::json(0));
    // Converting back catches numbers that do not fit: 4294967301 would shrink to 5, which differs
    // from the original. The default covers absent columns only; an explicit null is an error, and
    // so is 1.0.
    Check(value.is_number_integer() && value == value.get<int>(), column + " must be a 32-bit integer");
    return value.get<int>();
}

double TableRow::Number(const std::string& column) const {
    const nlohmann::json value = _columns.value(column, nlohmann::json(0));
    Check(value.is_number(), column + " must be a number");
    return value.get<double>();
}

std::string TableRow::Text(const std::string& column) const {
    const nlohmann::json value = _columns.value(column, nlohmann::json(""));
    Check(value.is_string(), column + " must be a text");
    return value.get<std::string>();
}

bool TableRow::HasObject(const std::string& column) const {
    // The const lookup may only be made for a key that exists, so contains has to come first.
    return _columns.contains(column) && _columns[column].is_object();
}

int TableRow::IntFrom(const std::string& column, int least) const {
    const int value = Int(column);
    Check(value >= least, fmt::format("{} must be at least {}", column, least));
    return value;
}

int TableRow::IntBetween(const std::string& column, int least, int most) const {
    const int value = Int(column);
    Check(value >= least && value <= most, fmt::format("{} must be from {} to {}", column, least, most));
    return value;
}

// The bound itself is refused, unlike in IntFrom and IntBetween, whose limits are allowed values.
double TableRow::NumberAbove(const std::string& column, double bound) const {
    const double value = Number(column);
    Check(value > bound, fmt::format("{} must be above {}", column, bound));
    return value;
}

std::string TableRow::Choice(const std::string& column,
                             std::initializer_list<std::string_view> choices) const {
    std::string value = Text(column);
    Check(std::ranges::count(choices, value) > 0,
          fmt::format("{} must be \"{}\"", column, fmt::join(choices, "\" or \"")));
    return value;
}

// Callers build the rule's text before the call, even when the rule holds.
void TableRow::Check(bool holds, std::string_view rule) const {
    if (holds) return;
    const std::string row = _id > 0 ? fmt::format("row {}", _id) : "a row without a good id";
    throw std::runtime_error(fmt::format("table {}, {}: {}", _table, row, rule));
}

TableFile::TableFile(const std::string& directory, std::string name) : _name(std::move(name)) {
    const std::string path = fmt::format("{}/{}.json", directory, _name);
    std::optional<std::string> text = ReadFile(path);
    Check(text.has_value(), "cannot read " + path);
    _text = *std::move(text);

    nlohmann::json document;
    try {
        document = nlohmann::json::parse(_text);
    } catch (const nlohmann::json::exception& error) {
        // This throws whenever it is reached, so the code below works on a document that has been
        // parsed.
        Check(false, error.what());
    }
    Check(document.contains("list") && document["list"].is_array(), "the rows must stand in \"list\"");

    std::set<int> ids;
    for (nlohmann::json& columns : document["list"]) {
        // The columns are moved out of the document, which is not read again. The reference holds
        // only until the next emplace_back.
        const TableRow& row = _rows.emplace_back(_name, std::move(columns));
        row.Check(ids.insert(row.Id()).second, "an earlier row has the same id");
    }
}

const std::vector<TableRow>& TableFile::NumberedRows(int leastCount) const {
    int expected = 0;
    // Ids 1, 2, 4 fail at row 4, where 3 was expected. Three good rows with a leastCount of 5 are
    // reported as "row 4 is missing".
    for (const TableRow& row : _rows) row.Check(row.Id() == ++expected, "ids must run from 1 without a gap");
    Check(expected >= leastCount, fmt::format("row {} is missing", expected + 1));
    return _rows;
}

void TableFile::Check(bool holds, std::string_view rule) const {
    if (!holds) throw std::runtime_error(fmt::format("table {}: {}", _name, rule));
}

}  // namespace pipfort::server
