// Searches in tables and maps that give a pointer, or none, instead of an iterator.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>

namespace qv {

// The first row that is accepted.
template <class Rows, class Accept>
constexpr auto* findIf(Rows& rows, const Accept& accept) {
  const auto found = std::ranges::find_if(rows, accept);
  return found == std::end(rows) ? nullptr : &*found;
}

// The first row with that value in that column: findRow(kEvents, key, &Event::key).
template <class Rows, class Value, class Column>
constexpr auto* findRow(Rows& rows, const Value& value, Column column) {
  return findIf(rows, [&](const auto& row) { return std::invoke(column, row) == value; });
}

// What a map holds under the key.
template <class Map, class Key>
auto* findValue(Map& map, const Key& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

// Whether the value is among them, or in that column of theirs.
template <class Rows, class Value, class Column = std::identity>
constexpr bool lists(const Rows& rows, const Value& value, Column column = {}) {
  return findRow(rows, value, column) != nullptr;
}

}  // namespace qv
