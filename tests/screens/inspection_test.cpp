#include "screens/inspection.h"

#include "support/sandbox.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;
using Inspection = Sandbox;

TEST_F(Inspection, NamesATextOverAnotherTextOrOverAControlNotItsOwn) {
  open(R"x(<canvas>
      <button name='Door' at='-300 0' size='200 60' onTap='P.Note(door)'><text name='Text' size='180 50' text='Door'/></button>
      <text name='Stray' at='-190 10' size='160 30' text='Stray words'/>
      <text name='Prompt' at='0 200' size='400 40' text='Choose a target'/>
      <text name='Number' at='40 205' size='100 40' font='30' text='1234'/>
      <object name='Card' at='300 -200'>
        <button name='Icon' size='80' onTap='P.Note(icon)'/>
        <text name='Badge' at='30 -30' size='40 30' text='3'/>
      </object>
      <text name='Apart' at='0 -300' size='300 40' text='Nothing under me'/>
    </canvas>)x");
  EXPECT_THAT(screens::flawsOf(scene()),
              ElementsAre(HasSubstr("/Stray \"Stray words\" overlaps control /Door"),
                          HasSubstr("/Prompt \"Choose a target\" overlaps /Number \"1234\"")));
}

TEST_F(Inspection, NamesAWindowThatCutsWhatIsBehindItWithoutACover) {
  open(R"x(<canvas order='1'>
      <button name='Cloud' size='200 60' onTap='P.Note(cloud)'><text name='Text' size='180 50' text='Cloud'/></button>
    </canvas>
    <canvas order='2'>
      <image name='Dim' size='2560 1440' color='#0d0716f0' active='false'/>
      <image name='Faint' size='2560 1440' color='#0d071640' active='false'/>
      <image name='List' at='-200 0' size='228 318' color='#302040' catches='true'>
        <button name='Korean' size='196 52' color='#5070c0' onTap='P.Note(korean)'/>
      </image>
    </canvas>)x");
  EXPECT_THAT(screens::flawsOf(scene()),
              ElementsAre(HasSubstr("/List stands over part of control /Cloud with no cover behind it")));
  object("Dim").show();
  EXPECT_THAT(screens::flawsOf(scene()), ElementsAre());
  object("Dim").hide();
  object("Faint").show();
  EXPECT_THAT(screens::flawsOf(scene()), ElementsAre(HasSubstr("/Faint dims /Cloud/Text \"Cloud\" only to 25%"),
                                                     HasSubstr("/List stands over part of control /Cloud")));
}

TEST_F(Inspection, NamesAControlLeftOverAWindowsCover) {
  open(R"x(<canvas order='1'>
      <object name='Options'>
        <image name='Cover' size='2560 1440' color='#0d0716c0' catches='true'/>
        <image name='Plate' size='700 500' color='#302040' catches='true'/>
        <object name='Languages'>
          <image name='Cover' size='2560 1440' color='#0d0716c0' catches='true'/>
          <image name='List' at='-200 0' size='228 318' color='#302040' catches='true'>
            <button name='Korean' size='196 52' color='#5070c0' onTap='P.Note(korean)'/>
          </image>
        </object>
        <button name='Close' at='336 236' size='56 56' color='#c03040' onTap='P.Note(close)'/>
      </object>
      <image name='Item' at='200 0' size='200 200' color='#302040' catches='true' active='false'>
        <button name='Equip' size='120 52' color='#5070c0' onTap='P.Note(equip)'/>
      </image>
    </canvas>)x");
  EXPECT_THAT(screens::flawsOf(scene()),
              ElementsAre(HasSubstr("control /Options/Close stands over the cover of /Options/Languages")));
  // What lies on a panel of its own over the cover is part of the screen, as an item's window beside the bag.
  object("Options/Languages").hide();
  object("Item").show();
  EXPECT_THAT(screens::flawsOf(scene()), ElementsAre());
}

// Two windows that carry no text at all, one left open over the edge of the other and over the end of a ribbon.
TEST_F(Inspection, NamesAWindowLeftOverAnotherWithoutACover) {
  open(R"x(<canvas order='1'>
      <image name='Bag' at='300 0' size='300 500' color='#302040' catches='true'/>
      <image name='Ribbon' at='-150 100' size='300 60' color='#a03050'><text name='Text' at='-60 0' size='120 30' text='Repair'/></image>
    </canvas>
    <canvas order='2'>
      <image name='Cover' size='2560 1440' color='#0d0716f0' catches='true' active='false'/>
      <image name='Item' at='100 0' size='260 300' color='#403050' catches='true'/>
      <image name='Panel' at='300 100' size='200 100' color='#403050' catches='true'/>
    </canvas>)x");
  // A panel laid whole on the bag is part of it; the item's window across its edge is not.
  EXPECT_THAT(screens::flawsOf(scene()),
              UnorderedElementsAre(HasSubstr("/Item stands over part of plate /Ribbon with no cover behind it"),
                                   HasSubstr("/Item stands over part of window /Bag with no cover behind it")));
  object("Cover").show();
  EXPECT_THAT(screens::flawsOf(scene()), ElementsAre());
}

// A panel laid whole on a window is part of it, as the stones beside the bag's list; a window with a close button of
// its own laid whole on another, with none between them, is a second window left open on the first.
TEST_F(Inspection, NamesAWindowLaidWholeOnAnotherWithoutACover) {
  open(R"x(<canvas>
      <object name='Bag'>
        <image name='Plate' size='800 560' color='#302040' catches='true'/>
        <image name='Band' at='0 250' size='780 48' color='#0d0716'/>
        <button name='Button_Close' at='370 250' size='48 48' color='#c03040' onTap='P.Note(close)'/>
        <image name='Stones' at='180 -30' size='360 400' color='#403050' catches='true'/>
        <object name='Info' at='-180 -30' active='false'>
          <image name='Cover' size='2560 1440' color='#0d0716f0' catches='true' active='false'/>
          <image name='Plate' size='360 400' color='#403050' catches='true'/>
          <button name='Button_Close' at='160 180' size='48 48' color='#c03040' onTap='P.Note(close)'/>
        </object>
      </object>
    </canvas>)x");
  EXPECT_THAT(screens::flawsOf(scene()), ElementsAre());
  object("Bag/Info").show();
  EXPECT_THAT(screens::flawsOf(scene()),
              ElementsAre(HasSubstr("/Bag/Info/Plate with a close button lies whole on "
                                    "window /Bag/Plate with a close button of its own still showing")));
  object("Bag/Info/Cover").show();
  EXPECT_THAT(screens::flawsOf(scene()), ElementsAre());
  // A sheet that takes the whole window's place leaves one title and one close button in sight.
  object("Bag/Info/Cover").hide();
  object("Bag/Info").position = {0, 0};
  object("Bag/Info/Plate").size = {800, 560};
  object("Bag/Info/Button_Close").position = {370, 250};
  EXPECT_THAT(screens::flawsOf(scene()), ElementsAre());
}

// A frame or a badge with no text that takes no taps may lie on its own slot, or ring whole what it marks; one left
// across the edge of a button beside its own, or over a name, hides or mislabels it.
TEST_F(Inspection, NamesABarePlateLeftOverWhatIsNotItsOwn) {
  open(R"x(<canvas>
      <object name='Row' at='0 100'>
        <button name='Outfits' at='-120 0' size='200 60' onTap='P.Note(outfits)'><text name='Text' size='180 50' text='Outfits'/></button>
        <button name='Skills' at='120 0' size='200 60' onTap='P.Note(skills)'><text name='Text' size='180 50' text='Skills'/></button>
        <image name='Lock' at='220 20' size='44 44' color='#c03030' active='false'/>
        <image name='Mark' at='180 0' size='40 40' color='#c03030'/>
        <image name='Selection' at='-120 0' size='220 80' color='#f3c457'/>
      </object>
      <object name='Slot' at='-300 -150'>
        <button name='Icon' size='88' onTap='P.Note(icon)'/>
        <image name='Frame' size='88' color='#f3c457'/>
        <image name='New' at='30 30' size='36 24' color='#c03030'/>
      </object>
      <text name='Name' at='200 -150' size='300 40' text='Lomira'/>
      <image name='Badge' at='215 -150' size='50 50' color='#c03030' active='false'/>
    </canvas>)x");
  EXPECT_THAT(screens::flawsOf(scene()), ElementsAre());
  object("Row/Lock").show();
  object("Badge").show();
  EXPECT_THAT(screens::flawsOf(scene()),
              UnorderedElementsAre(HasSubstr("bare plate /Row/Lock lies over control /Row/Skills"),
                                   HasSubstr("bare plate /Badge lies over /Name \"Lomira\"")));
}

// A window over a cover that cuts across a button or a ribbon behind it leaves a stub of it beside its edge, which
// shows as far as the cover lets it; and a cover or a dim that stops short of the screen's edge leaves a strip beside
// it bare.
TEST_F(Inspection, NamesAStubLeftShowingUnderACover) {
  open(R"x(<canvas order='1'>
      <text name='Gold' at='-500 320' size='140 40' text='98765'/>
      <button name='Cloud' at='-330 0' size='200 60' color='#5070c0' onTap='P.Note(cloud)'><text name='Text' size='180 50' text='Cloud'/></button>
      <image name='Ribbon' at='-100 150' size='300 60' color='#a03050'><text name='Text' at='80 0' size='120 30' text='Repair'/></image>
      <image name='Door' at='400 320' size='200 60' color='#302040' catches='true'/>
    </canvas>
    <canvas order='2'>
      <object name='Languages'>
        <image name='Cover' size='2560 1440' color='#0d0716c0'/>
        <image name='List' at='-200 0' size='228 318' color='#302040' catches='true'/>
      </object>
    </canvas>)x");
  EXPECT_THAT(screens::flawsOf(scene()),
              UnorderedElementsAre(
                  HasSubstr("/Languages/List leaves a stub of control /Cloud showing under the cover, at 25%"),
                  HasSubstr("/Languages/List leaves a stub of /Cloud/Text \"Cloud\" showing under the cover"),
                  HasSubstr("/Languages/List leaves a stub of plate /Ribbon showing under the cover, at 25%")));
  object("Languages/Cover").image().color.a = 0.95f;
  EXPECT_THAT(screens::flawsOf(scene()), ElementsAre());
  object("Languages/List").hide();
  object("Languages/Cover").size = {1280, 600};
  object("Languages/Cover").position = {0, -60};
  EXPECT_THAT(screens::flawsOf(scene()),
              ElementsAre(HasSubstr("cover /Languages/Cover leaves /Gold \"98765\" showing beside it")));
  object("Gold").hide();
  EXPECT_THAT(screens::flawsOf(scene()),
              ElementsAre(HasSubstr("cover /Languages/Cover leaves window /Door showing beside it")));
  object("Languages/Cover").image().color.a = 0.4f;
  EXPECT_THAT(screens::flawsOf(scene()),
              ElementsAre(HasSubstr("dim /Languages/Cover leaves window /Door showing beside it")));
  object("Languages/Cover").image().color.a = 0.95f;
  object("Languages/Cover").size = {1280, 720};
  object("Languages/Cover").position = {0, 0};
  EXPECT_THAT(screens::flawsOf(scene()), ElementsAre());
}

// Dark words on a cream panel stay plain under an even cover that leaves a seventh of them, where one that takes the
// taps should hide them; so do words on a ground that cannot be told. A cover that lets the taps through, as the
// dialogue's, leaves the scene in play behind it.
TEST_F(Inspection, NamesACoverThatLetsTheTextBehindItRead) {
  open(R"x(<canvas order='1'>
      <image name='Hint' at='0 -280' size='800 90' color='#fff8e6'>
        <text name='Text' size='740 40' color='#4a2c3a' text='Tap an item to look at it'/>
      </image>
      <text name='Gold' at='-500 320' size='140 40' text='98765' active='false'/>
    </canvas>
    <canvas order='2'>
      <object name='Confirm'>
        <image name='Cover' size='2560 1440' color='#0d0716da' catches='true'/>
        <image name='Plate' size='600 300' color='#302040' catches='true'/>
      </object>
    </canvas>)x");
  EXPECT_THAT(screens::flawsOf(scene()),
              ElementsAre(HasSubstr("/Confirm/Cover lets /Hint/Text \"Tap an item to look at it\" read through it")));
  object("Confirm/Cover").image().color.a = 0.95f;
  EXPECT_THAT(screens::flawsOf(scene()), ElementsAre());
  object("Confirm/Cover").image().color.a = 0.85f;
  object("Confirm/Cover").image().catches = false;
  EXPECT_THAT(screens::flawsOf(scene()), ElementsAre());
  object("Confirm/Cover").image().catches = true;
  object("Hint").hide();
  object("Gold").show();
  EXPECT_THAT(screens::flawsOf(scene()),
              ElementsAre(HasSubstr("/Confirm/Cover lets /Gold \"98765\" read through it, at 15%")));
  object("Confirm/Cover").image().color.a = 0.95f;
  EXPECT_THAT(screens::flawsOf(scene()), ElementsAre());
}

TEST_F(Inspection, SeesThePlatesAndPicturesThatCatchNoTaps) {
  open(R"x(<canvas>
      <button name='Door' at='-300 0' size='200 60' onTap='P.Note(door)'><text name='Text' size='180 50' text='Door'/></button>
      <object name='Toast' at='-300 40'>
        <image name='Plate' size='400 76' color='#302040'/>
        <text name='Text' at='0 14' size='360 36' text='Saved'/>
      </object>
      <image name='Title' at='300 0' size='300 68' color='#a03050'><text name='Text' at='0 15' size='200 30' text='Ribbon'/></image>
      <text name='Hint' at='300 -40' size='200 34' text='Tap here'/>
      <image name='Portrait' at='-400 -250' size='240 200' sprite='Art/Face'>
        <image name='Name' at='0 -70' size='200 50' color='#a03050'><text name='Text' size='160 30' text='Avren'/></image>
      </image>
      <text name='Status' at='-400 -150' size='240 34' text='Tap for her status'/>
      <text name='Swipe' at='600 250' size='200 34' text='Swipe left'/>
      <object name='Card' at='300 250'>
        <button name='Icon' size='80' onTap='P.Note(icon)'/>
        <image name='Badge' at='30 30' size='40 30' color='#c03030'><text name='Text' size='36 28' text='3'/></image>
      </object>
      <image name='Help' at='0 230' size='300 120' color='#302040' catches='true'><text name='Text' at='0 30' size='260 30' text='Help'/></image>
      <object name='Notice' at='0 170'>
        <image name='Plate' size='260 50' color='#302040'/>
        <text name='Text' size='220 36' text='Done'/>
      </object>
    </canvas>)x");
  EXPECT_THAT(screens::flawsOf(scene()),
              UnorderedElementsAre(HasSubstr("/Swipe \"Swipe left\" is cut off at the screen's edge"),
                                   HasSubstr("plate /Toast/Plate overlaps /Door/Text \"Door\""),
                                   HasSubstr("plate /Toast/Plate overlaps control /Door"),
                                   HasSubstr("plate /Title overlaps /Hint \"Tap here\""),
                                   HasSubstr("/Status \"Tap for her status\" overlaps picture /Portrait"),
                                   HasSubstr("plate /Notice/Plate overlaps window /Help")));
}

// A line break that a text writes itself may not part a word either: Chinese ones by the game's list, Japanese ones by
// their letters.
TEST_F(Inspection, NamesALineBreakWrittenInsideAWord) {
  write("XML/Lang", "<WordList><whole CH1='敌人 造成 伤害'/></WordList>");
  open(R"x(<canvas>
      <text name='Chinese' at='0 200' size='400 80' face='CH1' text='对所有敌人造成伤[nextline]害。'/>
      <text name='Japanese' at='0 0' size='400 80' face='JP' text='重さの半分を受[nextline]け持つ。'/>
      <text name='Whole' at='0 -200' size='400 80' face='CH1' text='对所有敌人造成[nextline]伤害。'/>
      <text name='Kana' at='0 -300' size='400 80' face='JP' text='重さの半分を[nextline]受け持つ。'/>
    </canvas>)x");
  EXPECT_THAT(
      screens::flawsOf(scene()),
      UnorderedElementsAre(HasSubstr("/Chinese parts a word with its own line break: \"对所有敌人造成伤|害。\""),
                           HasSubstr("/Japanese parts a word with its own line break: \"重さの半分を受|け持つ。\"")));
}

// A dialogue line shot before its typing ends shows only its first letters, so the picture cannot be judged by it.
TEST_F(Inspection, NamesALineCaughtWhileItTypes) {
  open(R"x(<canvas><text name='Line' size='600 80' text='Feel that? Wind. Real wind.'/></canvas>)x");
  object("Line").text().reveal(0.25f);
  EXPECT_THAT(screens::flawsOf(scene()), ElementsAre(HasSubstr("/Line is still being typed, 25% shown")));
  object("Line").text().reveal(1);
  EXPECT_THAT(screens::flawsOf(scene()), ElementsAre());
}

// A notice joined from pieces with blanks between them, as the multiplier's is, must not keep one after a stop.
TEST_F(Inspection, NamesABlankAfterAChineseOrJapaneseStop) {
  open(R"x(<canvas>
      <text name='Joined' at='0 100' size='600 80' face='CH2' text='目前為 2 倍。 波數、技能書和強化石都依此倍率計算。'/>
      <text name='Broken' at='0 -100' size='600 80' face='CH2' text='目前為 2 倍。[nextline]波數、技能書和強化石都依此倍率計算。'/>
    </canvas>)x");
  EXPECT_THAT(screens::flawsOf(scene()), ElementsAre(HasSubstr("/Joined leaves a blank after \"。\"")));
}

// A window with a title bar whose list is short for it: its foot is empty until it ends under its last row.
TEST_F(Inspection, NamesAWindowThatEndsFarBelowWhatItHolds) {
  open(R"x(<canvas>
      <object name='Bonuses' at='0 0'>
        <image name='Plate' size='600 500' color='#302040' catches='true'/>
        <image name='Band' at='0 225' size='580 48' color='#0d0716'/>
        <text name='Row_1' at='0 170' size='500 48' text='Two pieces'/>
        <text name='Row_2' at='0 114' size='500 48' text='Three pieces'/>
        <text name='Row_3' at='0 58' size='500 48' text=' '/>
      </object>
    </canvas>)x");
  EXPECT_THAT(screens::flawsOf(scene()), ElementsAre(HasSubstr("/Bonuses leaves 340 px empty at its foot")));
  object("Bonuses/Plate").size.y = 180;
  object("Bonuses/Plate").position.y = 160;
  EXPECT_THAT(screens::flawsOf(scene()), ElementsAre());
}

}  // namespace
}  // namespace qv::test
