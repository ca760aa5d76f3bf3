// An enum with a table: declare `rowsOf(Enum)` beside it, with one row per value and a `name` in each, and get
//   rowOf(value)   nameOf(value)   named<Enum>("text")   allOf<Enum>()   EnumArray<Enum, Value>
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

template <class Enum>
concept Tabled = std::is_enum_v<Enum> && requires(Enum value) {
  rowsOf(value);
};

// The row of an enum that has nothing but names.
struct NameRow {
  std::string_view name;
};

template <Tabled Enum>
inline constexpr size_t kCountOf = std::size(rowsOf(Enum{}));

template <Tabled Enum>
constexpr size_t indexOf(Enum value) {
  return static_cast<size_t>(value);
}

template <Tabled Enum>
constexpr const auto& rowOf(Enum value) {
  return rowsOf(value)[indexOf(value)];
}

// The text that stands for the value in the store, in keys and in resource paths.
template <Tabled Enum>
std::string nameOf(Enum value) {
  return std::string(rowOf(value).name);
}

template <Tabled Enum>
constexpr std::array<Enum, kCountOf<Enum>> allOf() {
  std::array<Enum, kCountOf<Enum>> values{};
  for (size_t index = 0; index < values.size(); ++index) values[index] = static_cast<Enum>(index);
  return values;
}

// The value of exactly that name.
template <Tabled Enum>
constexpr std::optional<Enum> named(std::string_view name) {
  for (const Enum value : allOf<Enum>()) {
    if (rowOf(value).name == name) return value;
  }
  return std::nullopt;
}

// One Value for each value of the enum, all zero at first.
template <Tabled Enum, class Value>
struct EnumArray {
  std::array<Value, kCountOf<Enum>> values{};

  constexpr Value& operator[](Enum key) { return values[indexOf(key)]; }
  constexpr const Value& operator[](Enum key) const { return values[indexOf(key)]; }
  constexpr auto begin() { return values.begin(); }
  constexpr auto end() { return values.end(); }
  constexpr auto begin() const { return values.begin(); }
  constexpr auto end() const { return values.end(); }
  bool operator==(const EnumArray&) const = default;
};

}  // namespace qv
