// Small text helpers.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qv {

// Keeps empty pieces: "a||b" gives three, "" gives one. The pieces point into `text`.
std::vector<std::string_view> split(std::string_view text, char separator);
// The runs of characters between white space.
std::vector<std::string_view> splitWords(std::string_view text);
std::string_view trim(std::string_view text);
std::string replaceAll(std::string text, std::string_view what, std::string_view with);

// "1234567" gives "1,234,567".
std::string withSeparators(std::string digits);
inline bool contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

struct StringHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// A map that can be searched with a string_view without making a string.
template <class Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

}  // namespace qv
