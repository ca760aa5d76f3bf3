/*
 * Runs an Animator through a small controller and checks its triggers, events and tracks. SetUp
 * writes the controller and opens an object that uses it. The tests then set triggers and let time
 * pass, either in even frames or in one long step, and read the calls that reached the script from
 * notes(), which starts empty again after each reading.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/anim/clip.h"
#include "support/sandbox.h"

namespace qv::test {
namespace {

class Animation : public Sandbox {
 protected:
  void SetUp() override {
    // Attack and flinch can start from idle only. They differ in what happens to a trigger set
    // elsewhere: attack's waits, flinch's is dropped.
    write("Fighter", R"(<controller start='idle'>
      <state name='idle' length='1' loop='true' trigger=''><track object='Arm' x='0:0 1:60' ease='linear'/></state>
      <state name='attack' length='0.3' from='idle' next='idle'>
        <event time='0' call='Event' text='begin' number='1'/>
        <event time='0.1' call='Event' text='hit' number='0.5'/>
        <event time='0.3' call='Note' text='end'/>
      </state>
      <state name='trip' length='0.3' next='idle'>
        <event time='0.1' call='Trigger' text='death'/><event time='0.2' call='Note' text='never'/>
      </state>
      <state name='flinch' length='0.1' from='idle' else='drop' next='idle'/>
      <state name='death' length='0.1' final='true'/>
    </controller>)");
    open("<object name='A' script='Probe' controller='Fighter'><object name='Arm'/></object>");
  }
  Animator& animator() { return object("A").animator(); }
};

TEST_F(Animation, APendingTriggerAlreadyCountsAsLeavingAndAnUnknownOneDoesNot) {
  animator().trigger("unknown");
  EXPECT_TRUE(animator().isIn("idle"));
  animator().trigger("attack");
  EXPECT_FALSE(animator().isIn("idle"));
  // The attack lasts 0.3 seconds, which is 18 frames, so this stops one frame before its end.
  frames(17);
  EXPECT_FALSE(animator().isIn("idle"));
  frames(1);
  EXPECT_TRUE(animator().isIn("idle"));
}

TEST_F(Animation, EventsFireExactlyOnceOnALongFrameAndAreDroppedWithTheirClip) {
  animator().trigger("attack");
  // One step longer than the whole clip passes all three events, and the frames after it must not
  // repeat them.
  driver_.game().step(0.33f);
  frames(30);
  EXPECT_EQ(notes(), "begin1 hit0.5 end");
  animator().trigger("trip");
  // The event at 0.1 leads to death, so the one at 0.2 is lost although the same step passes it.
  // Death is final and ignores the next trigger.
  driver_.game().step(0.33f);
  animator().trigger("trip");
  frames(30);
  EXPECT_EQ(notes(), "");
  EXPECT_EQ(animator().state(), "death");
}

TEST_F(Animation, ATriggerStaysSetUntilUsedUnlessItsStateDropsIt) {
  animator().trigger("attack");
  frames(2);
  animator().trigger("flinch");
  animator().trigger("attack");
  // Together with the two frames above this makes 36, exactly two attacks.
  frames(34);
  EXPECT_EQ(notes(), "begin1 hit0.5 end begin1 hit0.5 end");
  EXPECT_TRUE(animator().isIn("idle"));
}

TEST_F(Animation, SwitchingAnObjectOnRestartsIt) {
  frames(29);
  EXPECT_NEAR(object("Arm").position.x, 30, 0.01f);
  object("A").hide();
  object("A").show();
  // The clip's first pose must be back at once, without a frame in between.
  EXPECT_EQ(object("Arm").position.x, 0);
}

TEST_F(Animation, ATrackThatNamesSeveralPartsMovesEachOfThemAlike) {
  write("Legs", R"(<clips><clip name='walk' length='1'>
      <track part=' leg  leg2 ' rotate='0:0 1:30' x='4'/><track part='leg' rotate='0:0 1:10'/>
    </clip></clips>)");
  const Controller* clips = Controller::load(driver_.game().resources(), "Legs");
  ASSERT_TRUE(clips);
  std::vector<std::string> moved;
  for (const Curve& curve : clips->states.at(0).clip->partCurves)
    moved.push_back(fmt::format("{} {}", curve.target, curve.number(0.5f)));
  // Each attribute gives one curve for each part, in the order written. A single value such as
  // x='4' is constant, and a second track for leg adds its own curve.
  EXPECT_THAT(moved, testing::ElementsAre("leg 15", "leg2 15", "leg 4", "leg2 4", "leg 5"));
}

}  // namespace
}  // namespace qv::test
