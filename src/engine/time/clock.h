// A scene's time. Sums are kept in doubles so that long battles do not drift.
#pragma once

#include <cstdint>

namespace qv {

struct Clock {
  uint64_t frame = 0;
  double now = 0;  // scaled seconds since the scene began
  double realNow = 0;
  float delta = 0;  // of this frame, scaled
  float realDelta = 0;

  void advance(float realSeconds, float scale) {
    ++frame;
    realDelta = realSeconds;
    delta = realSeconds * scale;
    realNow += static_cast<double>(realDelta);
    now += static_cast<double>(delta);
  }

  double in(float seconds) const { return now + static_cast<double>(seconds); }
  // Forgives the rounding of floats, so that 0.1 s is six frames and not seven.
  bool reached(double moment) const { return now + 1e-6 >= moment; }
};

}  // namespace qv
