/*
 * Cuts, trims and rewrites text; the functions that return views copy no letters, so the caller's
 * text must outlive them.
 */
#include "engine/core/strings.h"

#include "engine/core/lookup.h"

namespace qv {
namespace {
constexpr std::string_view kBlanks = " \t\r\n";
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  // What follows the last separator, even if empty: "a," gives "a" and "".
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string_view> splitWords(std::string_view text) {
  std::vector<std::string_view> words;
  for (size_t begin = text.find_first_not_of(kBlanks); begin != std::string_view::npos;) {
    const size_t end = text.find_first_of(kBlanks, begin);
    // For the last word end is npos; substr cuts the huge count to what is left, and the next
    // search from npos ends the loop.
    words.push_back(text.substr(begin, end - begin));
    begin = text.find_first_not_of(kBlanks, end);
  }
  return words;
}

std::string_view trim(std::string_view text) {
  const auto isBlank = [](char letter) { return lists(kBlanks, letter); };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string replaceAll(std::string text, std::string_view what, std::string_view with) {
  // An empty piece is found at every position, so the loop would not end.
  if (what.empty()) return text;
  // Steps past the inserted text, so replacing "a" with "aa" does not match its own result.
  for (size_t at = 0; (at = text.find(what, at)) != std::string_view::npos; at += with.size())
    text.replace(at, what.size(), with);
  return text;
}

std::string withSeparators(std::string digits) {
  // Works from the right so that earlier places stay valid: seven digits get commas at 4, then 1.
  // The signed size lets short text skip the loop.
  for (auto place = std::ssize(digits) - 3; place > 0; place -= 3) digits.insert(static_cast<size_t>(place), ",");
  return digits;
}

}  // namespace qv
