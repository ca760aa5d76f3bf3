/*
 * Checks that the limiter brings a peak of -2 within full scale, keeps the ratio between samples,
 * and later returns to full level.
 */
#include "engine/audio/limiter.h"

#include <gtest/gtest.h>

#include <vector>

namespace qv {
namespace {

TEST(Limiter, TurnsALoudMixDownWithoutFlatteningItAndRecovers) {
  Limiter limiter;
  std::vector<float> loud = {-2, 1.5f, 1}, after(44100, 0.5f);
  limiter.apply(loud);
  EXPECT_GT(loud[0], -1);
  EXPECT_NEAR(loud[1] / loud[0], -0.75f, 0.001f);
  limiter.apply(after);
  EXPECT_LT(after.front(), 0.3f);
  EXPECT_EQ(after.back(), 0.5f);
}

}  // namespace
}  // namespace qv
