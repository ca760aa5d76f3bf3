/*
 * Drives scene objects through a sandbox: a test writes or opens scene markup, changes objects,
 * steps frames and compares the notes its probe scripts left. Reading the notes also empties them,
 * so each expectation covers only what was noted since the previous reading. Much of what is
 * checked is timing: which effects show at once and which wait for a frame to run or to end.
 */
#include "support/sandbox.h"

namespace qv::test {
namespace {

using Objects = Sandbox;

TEST_F(Objects, AllAreCreatedBeforeAnyStartsAndHiddenOnesStartWhenShown) {
  write("Thing", "<template script='Probe' loud='true'/>");
  open("<object name='A' script='Probe' loud='true'/><object name='B' script='Probe' loud='true' active='false'/>");
  // B is created with the others although it is hidden, but its start is held back until it is
  // shown.
  EXPECT_EQ(notes(), "create:A create:B start:A");
  scene().instantiate("Thing");
  object("B").show();
  EXPECT_EQ(notes(), "create:Thing");
  frames(2);
  // Starts follow the order in which they fell due, not the order of creation: B was created
  // first, yet it was shown only after Thing had been instantiated.
  EXPECT_EQ(notes(), "start:Thing start:B");
}

TEST_F(Objects, AFrameThatMeetsChangedContentEndsTheGameUnsaved) {
  write("Thing", "<template size='1 1'/>");
  // The checksums are taken between the two writes, so they belong to the 1 1 template and the 7 1
  // one no longer matches.
  Checksums::write(baked_.path());
  write("Thing", "<template size='7 1'/>");
  open();
  probe().note("before");
  frames(1);
  probe().note("after");
  // The caller only learns that the template is missing; the damage itself surfaces from the next
  // frame, which names the file.
  EXPECT_THROW(scene().instantiate("Thing"), Missing);
  EXPECT_THAT([&] { frames(1); }, testing::ThrowsMessage<DamagedContent>(testing::HasSubstr("Thing.xml")));
  driver_.quit();
  EXPECT_EQ(notes(), "before");
}

TEST_F(Objects, DestructionWaitsForTheFramesEndAndStopsWhatWasRunning) {
  open("<object name='A'><object name='B' script='Probe'/></object>");
  const Handle<Probe> handle = probe("B");
  // The call and the tween both fall due after 0.1 s, about 6 frames, so the 20 frames below would
  // run them if destruction did not stop them.
  handle->after("Late", 0.1f, [&] { probe().note("late"); });
  handle->play(tween::wait(0.1f).onComplete([&] { probe().note("tween"); }));
  object("A").destroy();
  // Until the frame ends a handle still reaches the component, while searches have already stopped
  // finding its object.
  EXPECT_TRUE(handle);
  EXPECT_FALSE(scene().find("B"));
  frames(20);
  EXPECT_FALSE(handle);
  EXPECT_THROW(handle->note(""), Missing);
  EXPECT_EQ(notes(), "");
}

// What keeps clear of what the tweens move sees them where the frame leaves them.
TEST_F(Objects, LateUpdatesComeAfterTheTweensOfTheFrame) {
  open("<object name='A' script='Probe' watch='true'/><object name='B' script='Probe'/>");
  notes();
  probe("A").play(tween::moveX(object("A"), 1, 0.01f));
  frames(1);
  // The tween is shorter than one frame, so update still sees 0 and the late update sees the final
  // 1.
  EXPECT_EQ(notes(), "update:0 late:1");
}

TEST_F(Objects, SearchesSeeShownObjectsAndChildLookupsSeeAll) {
  open(R"(<object name='X' tag='T' active='false'><object name='Count '/></object>
          <object name='A' tag='T'><object name='X' tag='T'/></object><object name='B' tag='T'/>)");
  // The hidden X comes first in the document and is passed over.
  EXPECT_EQ(scene().find("X")->path(), "A/X");
  EXPECT_THAT(scene().tagged("T"), testing::ElementsAre(&object("A"), &object("A/X"), &object("B")));
  // A path reaches hidden objects too, and the trailing space is part of the name.
  EXPECT_TRUE(scene().locate("X/Count "));
  EXPECT_FALSE(scene().locate("X/Count"));
}

TEST_F(Objects, ReparentingKeepsThePlaceInTheWorldUnderAMirror) {
  open(
      "<object name='Mirror' at='3 1' scale='-2 2' rotate='30'/><object name='A' at='5 7' scale='0.5 1.5' "
      "rotate='10'/>");
  Object& moved = object("A");
  // A point away from the origin shows errors of rotation and scale as well as of position.
  const Vec2 corner = moved.worldTransform()({1, 2});
  for (Object* parent : {&object("Mirror"), static_cast<Object*>(nullptr)}) {
    moved.setParent(parent);
    EXPECT_LT(length(moved.worldTransform()({1, 2}) - corner), 1e-4f);
  }
  // The round trip must bring back the positive 0.5; a mirror left in the scale would show here.
  EXPECT_NEAR(moved.scale.x, 0.5f, 1e-5f);
}

TEST_F(Objects, CallsByNameConvertArgumentsAndCountWhatNothingTakes) {
  open();
  object("P").call("Double", "21");
  // Fractions are cut off, not rounded: 2.9 becomes 2 and doubles to 4.
  object("P").call("Double", 2.9f);
  object("P").call("Note", 0.5f);
  EXPECT_EQ(notes(), "42 4 0.5");
  // A send reports that nothing took it and leaves the count alone, while a call adds to it.
  EXPECT_FALSE(object("P").send("Unknown"));
  EXPECT_EQ(driver_.missingCount(), 0);
  object("P").call("Unknown");
  EXPECT_EQ(driver_.missingCount(), 1);
}

TEST_F(Objects, ASceneLoadWaitsForTheFramesEndAndResetsTheTimeScale) {
  write("Scene/Next", "<scene/>");
  open();
  // The load must come through even while scaled time stands still.
  scene().setTimeScale(0);
  driver_.game().loadScene("Next");
  EXPECT_EQ(scene().name(), "Test");
  frames(1);
  EXPECT_EQ(scene().name(), "Next");
  EXPECT_EQ(scene().timeScale(), 1);
}

TEST_F(Objects, DamagedContentIsReportedWithItsPlaceAndTheGameGoesOn) {
  write("Scene/Torn", "<scene><object");
  open("<object name='A' at='x' colour='red' _src='a.xml:7'/><widget/>");
  driver_.game().loadScene("Torn");
  frames(1);
  // A scene that cannot be parsed leaves the current one in place.
  EXPECT_EQ(scene().name(), "Test");
  using testing::HasSubstr;
  EXPECT_THAT(driver_.game().trouble().missed(),
              testing::IsSupersetOf({HasSubstr("a.xml:7: cannot read at"), HasSubstr("no attribute colour"),
                                     HasSubstr("unknown element <widget>"), HasSubstr("Scene/Torn")}));
}

}  // namespace
}  // namespace qv::test
