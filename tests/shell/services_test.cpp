/*
 * Exercises toasts, confirmation dialogs, sounds, music and camera zooms in the running title
 * scene, mostly by calling a service and then letting the driver pass time. Dialogs, Sounds and
 * Zooms are one fixture under three names, so the tests share a setup but are reported as separate
 * suites. Sounds are checked by the file stems that the fixture collects; takeHeard() empties that
 * list, so a check covers what was played since the one before.
 */
#include "support/main_scene.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Dialogs = test::MainScene;
using Sounds = test::MainScene;
using Zooms = test::MainScene;

constexpr const char* kOpenClick = "UI_Click_Cut_mono";
constexpr const char* kCloseClick = "UI_Click_Aftertap_mono";

TEST_F(Dialogs, ANewToastRestartsTheTimeAndWaitsOutAPause) {
  const Text& text = object("CanvasSystem/Message/Txt_Message").text();
  toast(scene(), "first", 1.5f, TextColor::Red);
  driver_.wait(1);
  // Without a colour of its own the second toast keeps the red of the first. Its 2 s replace the
  // 0.5 s that the first had left.
  System_Manager_Cntr::in(scene()).BattleMessage("second", 2, std::nullopt);
  EXPECT_EQ(text.color, Color::bytes(255, 0, 0));
  driver_.back();
  // These 3 s would outlast the toast if they counted, but the open dialog holds the time.
  // Afterwards 1.8 s falls short of the toast's 2 s and 2.1 s exceeds them.
  driver_.wait(3);
  driver_.back();
  driver_.wait(1.8f);
  EXPECT_TRUE(text.object().shown());
  driver_.wait(0.3f);
  EXPECT_FALSE(text.object().shown());
}

TEST_F(Dialogs, AToastTooLongForItsRoomTakesASecondLineBelowItsTopAndTheNextOneIsOneLineAgain) {
  const Object& plate = object("CanvasSystem/Message/Plate");
  Text& text = object("CanvasSystem/Message/Txt_Message").text();
  // The position is the plate's centre, so its top lies half a height above. A plate that grows by
  // 20 must therefore move its centre down by 10 to keep its top.
  const auto top = [&] { return plate.worldPosition().y + plate.size.y / 2; };
  const Vec2 at{0, 200};
  toast(scene(), "Short", 2, TextColor::White, at, 500.f);
  const float oneLine = plate.size.y;
  const float oneLineTop = top();

  toast(scene(), "Each battle brings twice the waves, books and stones.", 2, TextColor::White, at, 500.f);
  EXPECT_LE(plate.size.x, 500);
  EXPECT_GT(plate.size.y, oneLine);
  EXPECT_NEAR(top(), oneLineTop, 0.5f) << "it grows downwards";
  EXPECT_EQ(text.lineRects().size(), 2u);
  EXPECT_FALSE(text.overflows());

  toast(scene(), "Short", 2, TextColor::White, at, 500.f);
  EXPECT_EQ(plate.size.y, oneLine);
  EXPECT_NEAR(top(), oneLineTop, 0.5f);
}

TEST_F(Dialogs, OnlyYesToAnOpenQuestionRunsItsSecondStep) {
  // The real manager loses its name, so a call to "Select_Manager" reaches this listener.
  const test::Listener& owner = replace("Select_Manager");
  // Asks, answers and returns what was heard from the opening to the closing, so the expected
  // lists also show that opening the question makes no sound.
  const auto answer = [&](const char* type, const char* YN) {
    scene().call("System_Manager", "OpenConfirmCommon", type);
    driver_.wait(0.3f);
    EXPECT_FALSE(driver_.control("ButtonClick_OpenOptionWindow")) << "the dialog must block what is beneath it";
    driver_.press("ConfirmCommon", YN);
    EXPECT_FALSE(object("Confirm_Common").shown());
    return takeHeard();
  };
  EXPECT_THAT(answer("ResetDungeon", "N"), ElementsAre(kCloseClick));
  EXPECT_THAT(answer("Nonsense", "Y"), IsEmpty());
  EXPECT_EQ(owner.calls, 0);
  EXPECT_THAT(answer("ResetDungeon", "Y"), ElementsAre(kOpenClick));
  // No question is open any more, so this second yes must leave the count at 1.
  System_Manager_Cntr::in(scene()).ConfirmCommon(true);
  EXPECT_EQ(owner.calls, 1);
}

TEST_F(Dialogs, EveryQuestionHasAnOwnerThatTakesItsSecondStep) {
  // Owners and steps are looked up by name while the game runs, so a wrong name in the table would
  // still compile.
  for (const ConfirmationRow& row : kConfirmations) EXPECT_TRUE(object(row.owner).takes(row.secondStep)) << row.name;
}

TEST_F(Dialogs, TheExitDialogQuits) {
  driver_.back();
  driver_.wait(0.3f);
  scene().call("System_Manager", "ButtonClick_ExitGame");
  EXPECT_TRUE(driver_.game().quitting());
}

TEST_F(Dialogs, APrincessSpeaksARefusal) {
  speakWord(scene(), PrincessType::C, "NO");
  EXPECT_TRUE(object("ChatWindow/Portrait/Princess_C").shown());
  EXPECT_EQ(object("Txt_Chat").text().get(), "No");
}

TEST_F(Sounds, EachManagerPlaysItsOwnKeysAndTheRestAreSilent) {
  // Each key goes to both managers. One that both knew would be heard twice, and one that neither
  // knows adds nothing to the list.
  for (const char* key : {"Door_Open", "ButtonClick_1", "Princess_Smile_L", "Princess_Tag_C", "ButtonClick_3"}) {
    playGameSound(scene(), key);
    playInterfaceSound(scene(), key);
  }
  EXPECT_THAT(takeHeard(), ElementsAre("Door", kOpenClick));
}

TEST_F(Sounds, PlayersOverlapAtTheStoredVolumeAndAreUsedAgain) {
  const size_t before = scene().root().children().size();
  // Stored after the scene has started, so the volume must be read when a sound is played.
  prefs().setFloat(keys::EffectVolume, 0.3f);
  for (int round = 0; round < 2; ++round) {
    for (int n = 0; n < 3; ++n) playGameSound(scene(), "Heal");
    // Three sounds at once need three players. After 5 s they are free, so the second round adds
    // none and the count stays at before + 3.
    EXPECT_EQ(scene().root().children().size(), before + 3);
    EXPECT_EQ(scene().root().children().back()->require<SoundSource>().volume(), 0.3f);
    driver_.wait(5);
  }
}

TEST_F(Sounds, MusicFadesAcrossAndChapterTwoBorrowsIt) {
  const SoundSource& music = musicSource(scene());
  const std::pair<const char*, const char*> cases[] = {{"Dungeon_M", "Dungeon_D"},
                                                       {"Dungeon_R", "Dungeon_I"},
                                                       {"Dungeon_S", "Dungeon_Z"},
                                                       {"Dungeon_UNLIMITED", "Dungeon_UNLIMITED"}};
  for (const auto& [asked, played] : cases) {
    changeMusic(scene(), asked);
    // The change takes about 1.1 s: near the middle the new clip is already set but almost silent,
    // and by the end the volume is back at 0.5, where the next case starts.
    driver_.wait(0.55f);
    EXPECT_EQ(music.clip()->path, std::string("Sound/BGM/") + played);
    EXPECT_LT(music.volume(), 0.01f);
    driver_.wait(0.55f);
    EXPECT_EQ(music.volume(), 0.5f);
  }
}

TEST_F(Sounds, MusicThatChangesAfterTheBattleStaysSilent) {
  struct EndedBattle : Component, BattleEndWitness {
    bool battleEnded() const override { return true; }
  };
  scene().root().addChild("Battle_Manager").add<EndedBattle>();
  changeMusic(scene(), "Blader_Loop");
  // Well beyond the 1.1 s in which a change of music is otherwise back at full volume.
  driver_.wait(2);
  EXPECT_EQ(musicSource(scene()).volume(), 0);
}

TEST_F(Zooms, ABuffZoomSlowsTimeDropsOtherRequestsAndComesBack) {
  Camera_Cntr& zooms = Camera_Cntr::in(scene());
  zooms.setRestingSize(7);
  zooms.ShortZoom_Buff({{2, -1}, 3, 0.1f, 0.1f});
  // Asked for while the first zoom runs, so it is dropped. Had it been queued, the camera would
  // end up at (5, 0) and not back at its resting place.
  zooms.LongOnlyZoom({{5, 0}, 2, 1});
  driver_.wait(0.2f);
  EXPECT_EQ(scene().timeScale(), 0.5f);
  EXPECT_NEAR(zooms.camera().size, 3, 0.05f);
  driver_.wait(0.25f);
  EXPECT_EQ(scene().timeScale(), 1);
  EXPECT_FALSE(zooms.zooming());
  EXPECT_EQ(zooms.camera().size, 7);
  EXPECT_EQ(zooms.object().position, Vec2{0});
}

TEST_F(Zooms, AWideningKeepsTheLeftEdgeAndOutlastsAZoomThatRuns) {
  Camera_Cntr& zooms = Camera_Cntr::in(scene());
  zooms.setRestingSize(5);
  const Rect home = zooms.restingView();
  zooms.ShortZoom_Buff({{2, -1}, 3, 0.1f, 0.1f});
  // The view at size 5 reaches from -8.89 to 8.89. Two more units on the right widen it from 17.78
  // to 19.78, a factor of 1 + 1 / 8.89, so the size becomes about 5.56 and the centre moves to x =
  // 1.
  EXPECT_NEAR(zooms.frameRight(home.max.x + 2), home.max.x + 2, 0.001f);
  EXPECT_FLOAT_EQ(zooms.frameRight(home.max.x - 2), home.max.x) << "it never rests narrower";
  // Asked again, because the narrower request before it has replaced the widening.
  zooms.frameRight(home.max.x + 2);
  driver_.wait(1.2f);
  EXPECT_FALSE(zooms.zooming());
  EXPECT_NEAR(zooms.camera().size, 5 * (1 + 1 / home.max.x), 0.001f);
  EXPECT_NEAR(zooms.object().position.x - zooms.camera().size * 16 / 9, home.min.x, 0.001f);
  zooms.frameRight(0);
  driver_.wait(0.7f);
  EXPECT_EQ(zooms.camera().size, 5);
  EXPECT_EQ(zooms.object().position, Vec2{0});
}

TEST_F(Zooms, ASupportZoomLastsThroughItsShakeAndAOneWayZoomStays) {
  Camera_Cntr& zooms = Camera_Cntr::in(scene());
  zooms.ShortZoom_Support({{2, -2}, 3, 0.1f, 0.3f});
  driver_.wait(0.45f);
  EXPECT_TRUE(zooms.zooming());
  driver_.wait(0.1f);
  // This zoom is taken up, which shows that the support zoom has ended by 0.55 s: a request made
  // during a zoom would be dropped.
  zooms.LongOnlyZoom({{5, 0}, 2, 1});
  driver_.wait(3);
  EXPECT_EQ(zooms.object().position, Vec2(5, 0));
  EXPECT_EQ(zooms.camera().size, 2);
}

}  // namespace
}  // namespace qv
