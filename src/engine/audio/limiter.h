// Keeps the sum of many sounds within full scale, by turning all of it down at once and slowly up again.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace qv {

class Limiter {
 public:
  // The samples of all channels, interleaved. A mix that fits is left exactly as it is.
  void apply(std::span<float> samples) {
    for (float& sample : samples) {
      peak_ = std::max({kCeiling, std::abs(sample), peak_ * kRelease});
      sample *= kCeiling / peak_;
    }
  }

 private:
  static constexpr float kCeiling = 0.98f;
  static constexpr float kRelease = 0.99995f;  // about 4 dB in a tenth of a second
  float peak_ = kCeiling;
};

}  // namespace qv
