// A seeded generator with our own range functions, so that a seed gives the same game on every machine.
#pragma once

#include <cstdint>
#include <iterator>

namespace qv {

class Random {
 public:
  explicit constexpr Random(uint64_t seed) : state_(seed) {}

  // From `from` towards `to`, which is left out. draw(n, n) is n; swapped bounds are allowed.
  constexpr int draw(int from, int to) {
    const int64_t span = int64_t{to} - from;
    if (span == 0) return from;
    const auto offset = static_cast<int64_t>(next() % static_cast<uint64_t>(span < 0 ? -span : span));
    return static_cast<int>(span < 0 ? from - offset : from + offset);
  }

  // Between the two, both included.
  constexpr float between(float from, float to) {
    const float share = static_cast<float>(next() >> 40) / 16777215.0f;
    return from + (to - from) * share;
  }

  // One of them, each as likely as the next. There must be one.
  template <class Values>
  constexpr const auto& pick(const Values& values) {
    return values[static_cast<size_t>(draw(0, static_cast<int>(std::size(values))))];
  }

  // SplitMix64.
  constexpr uint64_t next() {
    uint64_t mixed = state_ += 0x9E3779B97F4A7C15u;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9u;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBu;
    return mixed ^ (mixed >> 31);
  }

 private:
  uint64_t state_;
};

}  // namespace qv
