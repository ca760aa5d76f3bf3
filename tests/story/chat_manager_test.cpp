#include "story/rehearsal.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DialoguePlayer : public test::Rehearsal {
 protected:
  // In unscaled seconds, until the window shows another text or closes.
  double timeOfLine() {
    // The end of a line is seen by its text changing, so two equal lines in a row would be timed
    // as one.
    const Text& box = object("Txt_Chat").text();
    const std::string line = box.get();
    const auto began = driver_.device().elapsed;
    driver_.until(60, [&] { return box.get() != line || !playing(); });
    return (driver_.device().elapsed - began).count();
  }
};

TEST_F(DialoguePlayer, ALineStaysByItsLettersAndHasteLastsOneLine) {
  // Ten letters stay 3.2 s. The second line also has ten, though more bytes, and takes half as
  // long at speed 2. The third is back at normal speed: 1.2 s waited and 2 s measured make 3.2 s
  // again.
  chat().Say({"Text:0123456789", "Text:あいうえおかきくけこ", "Text:9876543210"});
  EXPECT_TRUE(shown("Chat_Sound"));
  EXPECT_NEAR(timeOfLine(), 3.2, 0.04);
  chat().SpeedChange(2);
  EXPECT_NEAR(timeOfLine(), 1.6, 0.04);
  driver_.wait(1.2f);
  EXPECT_FALSE(shown("Chat_Sound"));
  EXPECT_NEAR(timeOfLine(), 2, 0.04);
}

TEST_F(DialoguePlayer, ItemsShowTheSpeakerAndWhatIsUnknownIsPassedOver) {
  // Bars part the items and colons their fields. The empty item, the unknown Dance and the third
  // field of Text must change nothing.
  chat().Say({"Character:Princess_B||Dance:Jig|Face:Shy|Color:Red|Text:kept:dropped",
              "Character:Nobody|Face:Sad|SkipOff|Text:second"});
  run(R"(expect text Txt_Chat = kept
                 expect shown Portrait/Princess_B = yes
                 expect sprite Portrait/Princess_B/Face = Sprite/Princess/Portrait/Princess_B_Shy
                 until 3 text Txt_Chat = second
                 expect children Portrait = 0
                 expect shown Button_Skip = no)");
  EXPECT_NEAR(object("Txt_Chat").text().color.g, 132 / 255.0, 0.001);
  EXPECT_TRUE(object("CanvasChat/Black").image().catches);
}

TEST_F(DialoguePlayer, AfterABattleTheCameraTurnsToTheSpeakersBodyAndNotHerPortrait) {
  const Object& camera = object("MainCamera");
  chat().Story(1, StoryMoment::BattleEnd);
  run("until 5 text Txt_Chat = @CHAT_170\nwait 1");
  EXPECT_FLOAT_EQ(camera.position.x, -2 + 5);
  run("until 60 text Txt_Chat = @CHAT_174\nwait 1");
  EXPECT_FLOAT_EQ(camera.position.x, 3 + 2.5f);
}

TEST_F(DialoguePlayer, AMomentWithoutASceneEndsInsideTheCallAndOnlyOnce) {
  chat().Story(7, StoryMoment::Battle);
  // Read without any wait, so the battle's start must have been called before Story() returned.
  EXPECT_THAT(takeCalls(), ElementsAre("BattleStart_Slow 1"));
  // An ordinary line goes through the same player, and its end must not report the battle's start
  // again.
  speakText(scene(), PrincessType::A, "Not enough books.");
  playOut();
  EXPECT_THAT(takeCalls(), IsEmpty());

  prefs().setInt(keys::Chapter, 99);
  chat().Story(1, StoryMoment::BattleEnd);
  chat().Skip();
  EXPECT_THAT(takeCalls(), ElementsAre("IE_ShowResult Win"));
}

}  // namespace
}  // namespace qv
