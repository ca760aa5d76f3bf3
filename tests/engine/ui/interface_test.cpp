/*
 * Checks the interface from the pointer to the drawn result: which area a tap reaches, how drags,
 * controls and scroll views respond, and how text is laid out and coloured. Each test opens markup
 * whose handlers call Note on the probe P, then acts through the driver, the scene's input or
 * lines of a playtest script. The notes show which handlers ran and in what order.
 */
#include "support/sandbox.h"

namespace qv::test {
namespace {

using Interface = Sandbox;

TEST_F(Interface, HitsHonourOrderScaleClippingAndTheCatchFlag) {
  open(R"x(<camera view='3.6'/><area size='20' order='999' onTap='P.Note(world)'/>
    <canvas order='2'>
      <object at='300 0' size='100' clips='true' onTap='P.Note(bubbled)'><area size='400 50'/></object>
      <area at='-300 0' size='100' scale='0.5' onTap='P.Note(small)'/>
      <button at='0 200' size='100' enabled='false' onTap='P.Note(disabled)'/>
      <image at='0 -200' size='100' color='#00000000' catches='true'/>
      <image size='100' color='#000000'/>
    </canvas>
    <canvas order='1'><area size='900 700' onTap='P.Note(lower)'/></canvas>)x");
  // The area inside the first object spans x from 100 to 500 but is clipped to 250 to 350, so 300
  // bubbles to its parent and 400 falls through. Half scale leaves the small area 50 wide, from
  // -325 to -275. The disabled button and the clear image that catches swallow the tap; the black
  // image without the flag lets it pass. At 600 the lower canvas, which ends at 450, is left
  // behind and the world area answers, whatever its order.
  const std::pair<Vec2, const char*> cases[] = {
      {{300, 0}, "bubbled"}, {{400, 0}, "lower"}, {{-320, 0}, "small"}, {{-330, 0}, "lower"},
      {{0, 200}, ""},        {{0, -200}, ""},     {{0, 0}, "lower"},    {{600, 0}, "world"},
  };
  for (const auto& [point, expected] : cases) {
    driver_.tapAt(point);
    EXPECT_EQ(notes(), expected) << point.x << " " << point.y;
  }
}

TEST_F(Interface, ADragSuppressesTheTapAndDropsBeforeItEnds) {
  open(R"x(<canvas><area name='Slot' at='200 0' size='80' onDrop='P.Note(drop)'/>
    <area name='Icon' size='80' follow='true' onTap='P.Note(tap)' onDragBegin='P.Note(begin)' onDragEnd='P.Note(end)'
          onDrop='P.Note(self)'><area size='80'/></area></canvas>)x");
  // At the drop the icon and its child lie under the pointer themselves. Both have to be skipped,
  // or self would be noted in place of drop.
  run("drag Icon Slot");
  EXPECT_EQ(notes(), "begin drop end");
  EXPECT_EQ(object("Icon").position, Vec2(200, 0));

  scene().input().press({200, 0});
  scene().input().move({230, 0});
  // The pointer is still over the slot, which reaches from 160 to 240, but a cancelled drag ends
  // without a drop.
  scene().input().cancel();
  EXPECT_EQ(notes(), "begin end");
}

TEST_F(Interface, ControlsFireForThePlayerAndNotForCode) {
  open(R"x(<canvas><slider name='S' size='200 40' max='10' onChange='P.Note'><image name='Fill'/></slider>
    <toggle name='T' at='0 100' size='50' onChange='P.Note'><image name='Check'/></toggle>
    <input name='I' at='0 200' size='200 50'><text name='Text'/></input></canvas>)x");
  // The value is held to the maximum of 10, so the fill below reads 1.
  object("S").slider().setValue(99);
  object("T").toggle().setOn(true);
  EXPECT_EQ(notes(), "");
  run(R"(expect value S/Fill = 1
    tap S
    tap T
    expect shown T/Check = no
    type I 비밀
    type I "two words"
    expect text I/Text = "two words")");
  // A tap on the slider's middle gives 5, half of 10. The toggle was already set on by code, so
  // its tap turns it off and passes 0.
  EXPECT_EQ(notes(), "5 0");
}

TEST_F(Interface, AScrollViewStaysWithinItsContentAndTargetsAreScrolledTo) {
  open(R"x(<canvas><scroll name='View' size='200'><object name='Content' at='0 100' size='200 1000' pivot='0.5 1'>
    <button name='Last' at='0 -950' size='100' onTap='P.Note(last)'/></object></scroll></canvas>)x");
  // The button lies at -850, far below the view's lower edge at -100, so the press has to scroll
  // to it first.
  run("press Note last");
  EXPECT_EQ(notes(), "last");
  driver_.dragAlong({0, 0}, [] { return Vec2{0, -150}; });
  EXPECT_EQ(notes(), "");
  // The content can travel from 100 to 900. Pulling it down by 150 from near the end must bring it
  // below 800, without the drag counting as a tap.
  EXPECT_LT(object("Content").position.y, 800);
  scene().input().wheel({0, 0}, 100);
  // A turn of the wheel far beyond the range stops at the top.
  EXPECT_EQ(object("Content").position.y, 100);
}

TEST_F(Interface, TextWrapsShrinksAndKeepsMarkupOutOfSight) {
  open("<canvas><text name='T' size='200 60' font='30'/></canvas>");
  Text& text = object("T").text();
  text.set("<color=#FF000080>a</color>b\xFF");
  DrawList list;
  driver_.game().draw(list);
  // One item each for a, b and the byte that is not valid UTF-8; the tags draw nothing.
  ASSERT_EQ(list.items.size(), 3u);
  EXPECT_EQ(list.items[0].color, Color::bytes(255, 0, 0, 128));
  EXPECT_EQ(list.items[1].color, kWhite);

  // The second text has no spaces, so lines must also break between its letters.
  for (const char* fitting : {"Twelve princesses went down the stairs", "十二人の姫たちが階段を降りていきました。"}) {
    text.set(fitting);
    EXPECT_FALSE(text.overflows());
    EXPECT_LE(text.extent().x, 200);
    EXPECT_GT(text.extent().y, 40);
  }
  // A single unbroken word this long does not fit even when shrunk.
  text.set(std::string(200, 'w'));
  EXPECT_TRUE(text.overflows());
}

TEST_F(Interface, NoWordIsLeftAloneAndNoColourIsLostInTheDark) {
  open("<canvas><text name='T' size='200 100' align='left' onDark='true'/></canvas>");
  Text& text = object("T").text();
  // Eleven letters, of which nine would fit the first line beside its margins; the last line then takes three.
  text.set("<color=#0000FFFF>初代女王のルーンの大剣</color>");
  // Two letters would remain after a first line of nine, so one more moves down and the widest
  // line is eight letters, each as wide as the font size.
  EXPECT_NEAR(text.extent().x, 8 * text.fontSize, 1);
  DrawList list;
  driver_.game().draw(list);
  ASSERT_FALSE(list.items.empty());
  // Pure blue is lightened by raising its green, but blue stays the stronger so the hue can still
  // be told.
  EXPECT_GT(list.items[0].color.g, 0.4f);
  EXPECT_LT(list.items[0].color.g, list.items[0].color.b);
}

TEST_F(Interface, ScriptsTellAFailedLineFromAnUnreadableOne) {
  open("<canvas><button name='B' size='50' onTap='P.Note'/><area name='Cover' size='90'/></canvas>");
  // 10 must compare with 9 as a number, since as text it would come first. An object that does not
  // exist counts as not shown.
  run("set N int 10\nexpect pref N > 9\nexpect pref N != 1\nexpect shown Nothing = no");
  // These lines are well formed but do not come true; the two that press the button fail because
  // Cover lies over it.
  for (const char* line : {"tap B", "press Note", "expect pref N < 9", "until 1 text Nothing = x", "send P Unknown"}) {
    EXPECT_THROW(run(line), playtest::Failure) << line;
  }
  // These cannot be understood at all: an unknown command, a wait that is no number, an unknown
  // operator, a fraction for an int and an open quote.
  for (const char* line : {"jump", "wait soon", "expect pref N ? 1", "set N int 1.5", "tap \"B"}) {
    EXPECT_THROW(run(line), playtest::Unreadable) << line;
  }
}

}  // namespace
}  // namespace qv::test
