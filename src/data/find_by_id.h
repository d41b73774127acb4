#pragma once
// Exact, first-match look-up of a row by its Id, shared by the content tables.
#include <string>
#include <vector>

namespace data {

template <class Row> Row* FindById(std::vector<Row>& rows, const std::string& id) {
    for (Row& row : rows)
        if (row.Id == id) return &row;
    return nullptr;
}

template <class Row> const Row* FindById(const std::vector<Row>& rows, const std::string& id) {
    for (const Row& row : rows)
        if (row.Id == id) return &row;
    return nullptr;
}

template <class Row> int IndexById(const std::vector<Row>& rows, const std::string& id) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Id == id) return static_cast<int>(i);
    return -1;
}

}  // namespace data
