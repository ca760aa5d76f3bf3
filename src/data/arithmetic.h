// Whole-number sums that stay defined whatever a damaged save holds.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace qv {

constexpr int saturated(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr void grow(int& value, int amount) { value = saturated(int64_t{value} + amount); }

}  // namespace qv
