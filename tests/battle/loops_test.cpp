/*
 * Opens small scenes in the sandbox, steps them frame by frame, and checks the looping scripts by
 * what they write into colour, position and scale, also after a stop or a hide and show.
 */
#include "battle/effects/loops.h"

#include "support/sandbox.h"

namespace qv {
namespace {

using Loops = test::Sandbox;

TEST_F(Loops, ABlinkStopsAtFullAlphaAndBeginsAgainWhenShown) {
  open("<image name='Bar' size='9 9' script='Twinkle_Cntr' Twinkle_Delay='.5' Twinkle_Alpha='.3'/>");
  const float& alpha = object("Bar").image().color.a;
  frames(29);
  EXPECT_NEAR(alpha, 0.3, 0.01);
  frames(31);
  EXPECT_NEAR(alpha, 1, 0.01);
  frames(15);
  EXPECT_LT(alpha, 0.8);

  // Stop puts alpha at exactly 1 although the blink was about halfway down, and the next show
  // begins a whole leg of 30 frames.
  object("Bar").call("Stop");
  frames(10);
  EXPECT_EQ(alpha, 1);
  object("Bar").hide();
  object("Bar").show();
  frames(30);
  EXPECT_NEAR(alpha, 0.3, 0.01);
}

TEST_F(Loops, BobAndBreathSwingFromWhereTheyWereCreated) {
  open(
      "<object name='O' at='3 4' scale='2' script='UpDown_Cntr Breath_Cntr' Up_Delay='1' Up_Amount='.5' "
      "Breath_Delay='1' Breath_Size='1.1'/>");
  Object& swinging = object("O");
  frames(59);
  // Up_Amount is added to the created height of 4, but Breath_Size is itself the scale that is
  // reached: 1.1, not 2 times 1.1.
  EXPECT_NEAR(swinging.position.y, 4.5, 0.01);
  EXPECT_NEAR(swinging.scale.x, 1.1, 0.01);
  frames(30);
  swinging.hide();
  swinging.show();
  EXPECT_EQ(swinging.position, Vec2(3, 4));
  EXPECT_EQ(swinging.scale, Vec2(2));
}

TEST_F(Loops, TheSlugCreepsAndTheBeeJitters) {
  open("<object name='Slug' script='Slug_Cntr'/><object name='Bee' script='Bee_Cntr'/>");
  float longestStep = 0;
  for (int n = 0; n < 600; ++n) {
    const Vec2 before = object("Bee").position;
    frames(1);
    longestStep = std::max(longestStep, length(object("Bee").position - before));
  }
  EXPECT_NEAR(longestStep, 0.095, 0.0051);
  EXPECT_NEAR(object("Slug").position.x, -1, 0.001);
}

}  // namespace
}  // namespace qv
