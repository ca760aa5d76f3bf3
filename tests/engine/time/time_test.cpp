/*
 * Steps a scene frame by frame to check routines, delayed calls, repeats and tweens. All of them
 * are started through a probe component and report by notes or counters. The expected values rest
 * on frames of a sixtieth of a second: 30 frames are half a second, and 0.1 s is over with the
 * sixth frame.
 */
#include "support/sandbox.h"

namespace qv::test {
namespace {

using Time = Sandbox;

// The name is taken by value because the routine outlives the call that made it; a reference to a
// temporary would dangle after the first wait. The probe is only pointed to and must live on.
Routine twoSteps(Probe* probe, std::string name, float pause) {
  probe->note(name + "1");
  co_await seconds(pause);
  probe->note(name + "2");
}

TEST_F(Time, ARoutineRunsToItsFirstWaitAndWaitsForScaledTime) {
  open();
  scene().setTimeScale(0);
  // Even a pause of 0 is a wait, and it does not end while the time scale is 0.
  probe().start("R", twoSteps(&probe(), "a", 0));
  EXPECT_EQ(notes(), "a1");
  frames(5);
  EXPECT_EQ(notes(), "");
  scene().setTimeScale(1);
  probe().start("R", twoSteps(&probe(), "b", 0.1f));
  frames(5);
  EXPECT_EQ(notes(), "b1 a2");
  frames(1);
  EXPECT_EQ(notes(), "b2");
}

TEST_F(Time, RoutinesStopByNameEvenFromInsideAndWhenHidden) {
  open();
  // The probe comes as a parameter, which the coroutine copies into its own frame; a capture would
  // stay in the lambda object.
  const auto stopsItself = [](Probe* self) -> Routine {
    co_await twoSteps(self, "inner", 0);
    self->stop("R");
    self->note("on");
    co_await nextFrame();
    self->note("never");
  };
  probe().start("R", stopsItself(&probe()));
  // The same name does not replace the first routine. Both run, and one stop ends both, which is
  // why a2 never appears.
  probe().start("R", twoSteps(&probe(), "a", 0.1f));
  probe().start("Other", twoSteps(&probe(), "b", 0.1f));
  frames(10);
  // A routine that stops itself still runs on to its next wait, hence on but not never.
  EXPECT_EQ(notes(), "inner1 a1 b1 inner2 on b2");

  probe().start("R", twoSteps(&probe(), "c", 0));
  probe().after("Call", 0.05f, [&] { probe().note("call"); });
  object("P").hide();
  frames(10);
  // Hiding ends the routine, so c2 is absent, but leaves the delayed call pending.
  EXPECT_EQ(notes(), "c1 call");
}

TEST_F(Time, ATimelineOfShortStepsDoesNotStretch) {
  open();
  int steps = 0;
  const auto timeline = [](int* count) -> Routine {
    for (; *count < 100; ++*count) co_await beat(0.005f);
  };
  probe().start("R", timeline(&steps));
  frames(29);
  // 29 frames last 0.4833 s, room for 96 steps of 0.005 s. Were each step to wait for a frame of
  // its own, only about 29 would be done.
  EXPECT_EQ(steps, 96);
  frames(1);
  EXPECT_EQ(steps, 100);
}

TEST_F(Time, RepeatsNeitherDriftNorSkipAndMayCancelThemselves) {
  open();
  int fast = 0, limited = 0;
  probe().every("Fast", 0.01f, 0.01f, [&] { ++fast; });
  probe().every("Limited", 0, 0.001f, [&] {
    if (++limited == 5) probe().cancel("Limited");
  });
  driver_.wait(60);
  // 60 s hold 3600 frames, so many frames must make more than one call to reach 6000.
  EXPECT_EQ(fast, 6000);
  // Some 16 calls fit into one frame, so the cancel has to take effect between calls of the same
  // frame.
  EXPECT_EQ(limited, 5);
}

TEST_F(Time, DelayedCallsStackInOrderAndAreCancelledPerComponent) {
  open("<object name='Q' script='Probe'/>");
  probe().after("A", 0.012f, [&] { probe().note("third"); });
  probe().after("A", 0.01f, [&] { probe().note("first"); });
  probe().after("A", 0.01f, [&] { probe().note("second"); });
  probe("Q").after("A", 0.01f, [&] { probe().note("cancelled"); });
  probe("Q").cancel("A");
  frames(1);
  // The due time decides, and equal times keep the order of the calls. All fall within one frame
  // of 0.0167 s, and Q's cancel leaves the other component's calls of the same name alone.
  EXPECT_EQ(notes(), "first second third");
}

TEST_F(Time, TweensRunInSequenceAndOneOfNoLengthAppliesAtOnce) {
  open();
  Object& moved = object("P");
  probe().play(tween::moveX(moved, 10, 0)
                   .then(tween::moveX(moved, 20, 1).ease(Ease::Linear))
                   .onComplete([&] { probe().note("done"); })
                   .id("Slide"));
  // The step of no length is applied inside play, so the next one starts from 10 and is at 15
  // halfway.
  EXPECT_EQ(moved.position.x, 10);
  frames(30);
  EXPECT_NEAR(moved.position.x, 15, 1e-3f);
  EXPECT_TRUE(scene().tweens().running("Slide"));
  frames(30);
  EXPECT_EQ(moved.position.x, 20);
  EXPECT_EQ(notes(), "done");
  EXPECT_FALSE(scene().tweens().running("Slide"));
}

TEST_F(Time, TheLaterTweenOnAPropertyWinsAndAKilledOneNeverCompletes) {
  open();
  Object& moved = object("P");
  probe().play(tween::moveX(moved, 100, 1).onComplete([&] { probe().note("overtaken"); }));
  probe().play(tween::moveY(moved, 7, 0.5f));
  probe().play(tween::wait(0.5f).onComplete([&] { probe().note("killed"); }).id("K"));
  frames(5);
  probe().play(tween::moveX(moved, -5, 0.1f));
  scene().tweens().kill("K");
  frames(60);
  EXPECT_EQ(moved.position, Vec2(-5, 7));
  // The overtaken tween no longer moves x, yet it runs its full second and completes; 65 frames
  // are enough for that.
  EXPECT_EQ(notes(), "overtaken");
}

}  // namespace
}  // namespace qv::test
