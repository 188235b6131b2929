// The rows of one table, by id and in the order of the file. Rows are shared, so one that is kept stays good
// after its table has been loaded again or replaced.
#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace pipfort {

template <class Item>
class TableRows {
public:
    using Row = std::shared_ptr<const Item>;

    int Count() const { return static_cast<int>(_rows.size()); }
    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }

    // These give null when there is no such row.
    Row Find(int id) const {
        const auto found = _positions.find(id);
        return found == _positions.end() ? nullptr : _rows[found->second];
    }
    template <class Predicate>
    Row FirstWhere(const Predicate& matches) const {
        for (const Row& row : _rows) {
            if (matches(*row)) return row;
        }
        return nullptr;
    }
    Row Last() const { return _rows.empty() ? nullptr : _rows.back(); }

    // Throws std::out_of_range when there is no such row.
    const Item& At(int id) const {
        if (const Row row = Find(id)) return *row;
        throw std::out_of_range("The table has no row with the id " + std::to_string(id));
    }

    // A row with a known id takes the earlier row's place.
    void Put(Row row) {
        const auto [position, isNew] = _positions.try_emplace(row->id, _rows.size());
        if (isNew) _rows.emplace_back();
        _rows[position->second] = std::move(row);
    }

private:
    std::vector<Row> _rows;
    std::unordered_map<int, std::size_t> _positions;
};

}  // namespace pipfort
