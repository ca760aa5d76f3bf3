/*
 * Wraps from_chars and fmt, which ignore the locale, and adds the rules for signs, blanks and
 * range.
 */
#include "engine/core/numbers.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/strings.h"

namespace qv {
namespace {

template <class Number>
std::optional<Number> parse(std::string_view text) {
  text = trim(text);
  // from_chars refuses a leading plus, so it is dropped here; "+-5" keeps its plus and fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Stopping early is a failure too: "12a" stops at the letter.
  if (error != std::errc{} || stop != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// Negative zero equals 0, so it also takes this branch.
std::string floatText(float value) { return value == 0 ? "0" : fmt::format("{:.7G}", value); }

std::optional<int> parseInt(std::string_view text) { return parse<int>(text); }

std::optional<float> parseFloat(std::string_view text) {
  const auto value = parse<float>(text);
  // from_chars accepts "inf" and "nan", which are turned away here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

int toInt(float value) {
  // 2^31 is exact as a float, while the largest int is not.
  constexpr float kLimit = 2147483648.0f;
  if (std::isnan(value)) return 0;
  if (value >= kLimit) return std::numeric_limits<int>::max();
  if (value <= -kLimit) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

}  // namespace qv
