// The status screen: its figures, stat points, skills and outfits.
#include "data/princess.h"
#include "lobby/inventory/inventory_manager_cntr.h"
#include "lobby/inventory_scene.h"

namespace qv::test {
namespace {

using enum PrincessType;

class Roster : public InventoryScene {
 protected:
  // Reads the whole record, lets the test change it and writes it back. The tests call it before
  // they open her screen, which then shows the changed data.
  template <class Change>
  void edit(PrincessType type, Change change) {
    Princess princess = stored(type);
    change(princess);
    princess.SavePrincessStat(prefs());
  }
  Princess stored(PrincessType type) { return Princess::getStat_Princess(prefs(), type); }
  std::optional<PrincessType> onShow() { return Inventory_Manager_Cntr::in(scene()).InvPrincessType; }
  // The figure, with "+" behind a green one and "-" behind a red one.
  std::string figure(std::string_view stat) {
    // The colour is part of the result: no red in it means green and a rise, no green means red
    // and a fall. "131+" is thus a green 131, and an uncoloured figure stays bare.
    const Text& shown = object(fmt::format("Txt_{}_Value", stat)).text();
    return shown.get() + (shown.color.r == 0 ? "+" : shown.color.g == 0 ? "-" : "");
  }
  // Cuts the princess and the outfit out of the path: ".../Princess_A/Skin_2/..." gives "A2". It
  // takes one character for each, so it works for single letters and outfits below 10.
  std::string previewed() {
    const std::string path = object("Img_Skin").animator().controllerPath();
    return {path[path.find("Princess_") + 9], path[path.find("Skin_") + 5]};
  }
  // Each wait lets the window just opened come up before the next press looks for a button in it.
  void openTraining(PrincessType type, int skill) {
    showPrincess(type);
    run(fmt::format("press ButtonClick_OpenSkillWindow\nwait 0.3\npress ButtonClick_OpenConfirmSkillUp {}\nwait 0.3",
                    skill));
  }
};

TEST_F(Roster, PagesThroughThoseWhoAreHere) {
  // Only A, C and L are here. Paging has to skip the others and wrap round at both ends: back from
  // A comes L, and on from L comes A.
  for (const PrincessType type : PrincessTypes)
    prefs().setFlag(keys::online(type), type == A || type == C || type == L);
  run("tap Team/Princess_A/Body");
  for (const auto& [way, type] : {std::pair{"Prev", L}, {"Prev", C}, {"Next", L}, {"Next", A}, {"Next", C}}) {
    run(fmt::format("press OpenPrincessStatus{}", way));
    EXPECT_EQ(onShow(), type);
    EXPECT_EQ(shown("InvPrincess/Button_Skin"), type != L);
  }
  // B is away, so the request is answered in the chat and the screen stays with C.
  showPrincess(B);
  run("expect text Txt_Chat = @ONLINE_ONLY_CHECK\nuntil 15 shown ChatWindow = no");
  EXPECT_EQ(onShow(), C);
  // One close button for the whole screen, and it puts the bag away with her.
  run("expect shown InvCommon/Button_Close = no\ntap InvPrincess/Button_Close");
  run("expect shown InvCommon = no\nexpect shown CanvasInv/Portrait = no");
  EXPECT_FALSE(scene().camera()->blur);
  // Opened without a princess, the bag has its own close button again.
  run("press ButtonClick_OpenInventory\ntap InvCommon/Button_Close\nexpect shown InvCommon = no");
}

TEST_F(Roster, SpendsPointsByStepsAndTakesThemBack) {
  // Level 18 gives 126 points, 7 a level, which is the number the reset hands back at the end.
  edit(A, [](Princess& princess) { princess.LV = 18; });
  showPrincess(A);
  // Each press of the count button moves the step from 1 to 10 to 100 and back to 1. DEX gets 10
  // here and 3 single points below, which makes 13; STR gets 100.
  run("press PlusStat_Count\npress PlusStat DEX\npress PlusStat_Count\npress PlusStat STR\npress PlusStat_Count");
  for (int tap = 0; tap < 3; ++tap) run("press PlusStat DEX");
  EXPECT_EQ(figure("DEX"), "13(13+0)+");
  EXPECT_EQ(figure("Critical_Percent"), "1.4%+");
  // STR raised this figure earlier, but the latest step did not touch it, so it is no longer
  // green.
  EXPECT_EQ(figure("Physics_Damage"), "200");
  run("press PlusStat INT");
  EXPECT_EQ(figure("INT"), "1(1+0)");

  // The step is 100, but 126 - 13 - 100 - 1 leaves only 12 points. The step is cut down to what is
  // left rather than refused.
  run("press PlusStat_Count\npress PlusStat_Count\nexpect text Button_Count/Txt_Count = 100\npress PlusStat CON");
  EXPECT_EQ(stored(A).CON, 12) << "all that was left";
  // With no points left the plus buttons disappear. The reset gives back all 126, and the damage
  // falls to its base of 100 in red.
  run("expect shown Stat/Button_STR = no\npress StatReset_Step_1\npress ConfirmCommon Y");
  EXPECT_EQ(text("Txt_Left_Stat_Value"), "126");
  EXPECT_EQ(figure("Physics_Damage"), "100-");
  EXPECT_EQ(figure("ST_Regen"), "13");
}

TEST_F(Roster, ColoursAChangeOnceAndNeverAgainstAnotherPrincess) {
  Item sword = piece(ItemKind::GreatSword);
  // The fraction is rounded up in the figure: 100 + 30.2 is shown as 131.
  sword.Value = 30.2f;
  sword.Options = {{{"CON", 5}, {"Skill_A_2", 2}}};
  put(keys::bag(1), sword);
  showPrincess(A);
  run("press ButtonClick_OpenSkillWindow\nwait 0.3");
  dragItem(keys::bag(1), "InvPrincessWeapon_1");
  EXPECT_EQ(figure("Physics_Damage"), "131+");
  EXPECT_EQ(figure("CON"), "5(0+5)+");
  // Skill levels are stored from 0 and shown from 1, so an untrained skill with 2 from the sword
  // reads LV 3.
  EXPECT_EQ(text("InvSkill/Skill_2/Txt_SkillLevel"), "LV 3");
  // Showing the same princess again compares her with herself, so the figures stay and the colour
  // goes.
  run("send Inventory_Manager ShowPrincessInfo A");
  EXPECT_EQ(figure("Physics_Damage"), "131");
  run("press OpenPrincessStatusNext");
  // The next princess has less damage than A, but that is no fall of her own, so it must not be
  // red.
  EXPECT_EQ(figure("Physics_Damage"), "100");
  // She wears no weapon, and A's icon must not be left in the slot. The driver throws when it
  // finds no icon.
  EXPECT_THROW(iconOn("InvPrincessWeapon_1"), playtest::Failure);
  run("send Inventory_Manager ShowPrincessInfo InvPrincessWeapon_1\nexpect text Txt_LV_Value = 0");
}

TEST_F(Roster, RaisesASkillWhileBooksAndLevelsLast) {
  // Stored 27 is shown as LV 28, so two raises lead to LV 30, the highest. Each costs 4 books,
  // which uses up the 8.
  edit(A, [](Princess& princess) { princess.Skill_Level[4] = 27; });
  prefs().setInt(keys::skillBooks(A), 8);
  openTraining(A, 4);
  // The question shows the text of the next level. After the raise that same text must stand in
  // the skill list.
  const std::string promised = text("SkillInfo/Txt_SkillDesc");
  EXPECT_NE(text("InvSkill/Skill_4/Txt_SkillDesc"), promised);
  run("press SkillUp");
  EXPECT_EQ(text("InvSkill/Skill_4/Txt_SkillDesc"), promised);
  run("expect text SkillInfo/Txt_SkillLevel = \"LV 30\"\npress SkillUp\nexpect text \"InvHave/Info/Txt_Count \" = 0");
  EXPECT_FALSE(object("Confirm_SkillUp/Button_Yes").button().enabled());

  // The button is disabled, so the method is called directly and must refuse by itself. The
  // message has to be gone before the next one is awaited.
  run("send Inventory_Manager SkillUp\nexpect text Txt_Chat = @NEED_MORE_SKILL_BOOK\nuntil 15 shown ChatWindow = no");
  prefs().setInt(keys::skillBooks(A), 4);
  // Now there are books enough but no level left, so the 4 books must not be spent.
  run("send Inventory_Manager SkillUp\nexpect text Txt_Chat = @MASTER_SKILL");
  EXPECT_EQ(stored(A).Skill_Level[4], 29);
  EXPECT_EQ(prefs().getInt(keys::skillBooks(A)), 4);
}

TEST_F(Roster, NoQuestionOutlivesItsPrincess) {
  edit(A, [](Princess& princess) { princess.STR = 3; });
  prefs().setInt(keys::skillBooks(A), 500);
  // The question and the panel of books belong to A, so each way of leaving her has to close both.
  for (const char* leave : {"OpenPrincessStatusNext", "OpenPrincessStatusPrev", "ButtonClick_ClosePrincessStatus"}) {
    openTraining(A, 1);
    // While the question is open, the outfit button and the sort row behind it cannot be reached.
    EXPECT_FALSE(driver_.control("OpenSKinInfoWindowByPrincess") || driver_.control("AlignItem"));
    run(fmt::format("press {}\nexpect shown Confirm_SkillUp = no\nexpect shown InvHave = no", leave));
  }
  // Nobody is on show any more, so confirmations that arrive late must neither spend books nor
  // reset her points.
  run("send Inventory_Manager SkillUp\nsend Inventory_Manager StatReset_Step_2");
  EXPECT_EQ(prefs().getInt(keys::skillBooks(A)), 500);
  EXPECT_EQ(stored(A).STR, 3);
}

TEST_F(Roster, TheGuideLeavesHerScreenInReach) {
  showPrincess(A);
  // A press needs a button within reach, so these steps would fail if the guide covered her
  // screen. It also stays open when she is closed and is put away by its own button.
  run("press ButtonClick_OpenStatGuide\nwait 0.3\npress PlusStat STR\npress OpenPrincessStatusNext");
  run("press ButtonClick_ClosePrincessStatus\npress ButtonClick_CloseStatGuide\nexpect shown StatGuide = no");
}

TEST_F(Roster, StepsThroughTheOutfitsSheOwns) {
  const struct {
    PrincessType type;
    std::vector<int> owned;
    std::string forward, backward;
  } cases[] = {{A, {1, 2}, "120", "210"}, {B, {2}, "20", "20"}, {C, {1}, "10", "10"}, {I, {1, 2}, "20", "20"}};
  for (const auto& [type, owned, forward, backward] : cases) {
    for (const int skin : owned) prefs().setFlag(keys::skinOwned(type, skin), true);
    showPrincess(type);
    run("press OpenSKinInfoWindowByPrincess\nwait 0.3");
    for (const auto& [button, skins] : {std::pair{"NextSkin", forward}, {"PrevSkin", backward}}) {
      // The walk forward ends on outfit 0, where the walk backward then starts.
      for (const char skin : skins) {
        driver_.press(button);
        EXPECT_EQ(previewed(), nameOf(type) + skin) << button;
      }
    }
  }
  // She owns no outfit, so there is nothing to step to, but the one shown can still be set.
  showPrincess(D);
  run("press OpenSKinInfoWindowByPrincess\nexpect shown Button_NextSkin = no\nexpect shown Button_SetSkin = yes");
}

TEST_F(Roster, AnOutfitIsWornInTheHallAndOnHerCard) {
  prefs().setFlag(keys::skinOwned(A, 2), true);
  run("send Inventory_Manager OpenBatch\nwait 0.3");
  tapItem(keys::teamSlot(1));
  // Stepping is only a preview, so the stored outfit must not change before SetSkin is pressed.
  run("press OpenSKinInfoWindowByPrincess\nwait 0.3\npress NextSkin\nexpect pref Princess_A_Skin != 2\npress SetSkin");
  // The figure in the hall and the card in the team change at once, without entering the lobby
  // again.
  EXPECT_EQ(object("Team/Princess_A").animator().controllerPath(),
            "Sprite/Princess/Motion/Princess_A/Skin_2/Princess_A");
  EXPECT_EQ(iconOn(keys::teamSlot(1))["Img_Item"].image().spritePath(), "Sprite/Item/Princess/Princess_A_Skin_2");
}

TEST_F(Roster, AProductIsPreviewedOnTheDaisWithoutButtons) {
  // The hundreds give the outfit and the rest counts the princesses by letter: 205 is E in outfit
  // 2. Numbers 109 and 212 show the princess one letter earlier, H and K.
  for (const auto& [product, look] : {std::pair{108, "H1"}, {109, "H1"}, {211, "K2"}, {212, "K2"}, {205, "E2"}}) {
    run(fmt::format("send Inventory_Manager OpenSkinInfoWIndow {}\nexpect shown Button_SetSkin = no", product));
    EXPECT_EQ(previewed(), look);
    // Compared in world positions, as the figure and the dais need not share a parent.
    EXPECT_LT(length(object("Img_Skin").worldPosition() - object("Dais").worldPosition()), 0.01f);
  }
}

TEST_F(Roster, TheStatusScreenFadesInButDoesNotBlinkWhenPaged) {
  driver_.run("send Inventory_Manager OpenPrincessStatus A");
  // Read directly after opening; a wait before this line would let the fade finish.
  EXPECT_LT(object("InvPrincess").alpha, 1);
  // There is no wait after paging, so a second fade would show here as an alpha below 1.
  driver_.run("wait 0.3\npress OpenPrincessStatusNext");
  for (const char* panel : {"InvPrincess", "InvCommon"}) EXPECT_EQ(object(panel).alpha, 1) << panel;
}

TEST_F(Roster, EveryTextFitsInEveryLanguageAtTheHighestLevels) {
  for (const PrincessType type : PrincessTypes) {
    edit(type, [](Princess& princess) {
      princess.LV = MaxPrincessLevel;
      princess.STR = princess.DEX = princess.CON = 333;
      // One below the highest stored level, 29, so the question still has a next level to describe
      // and its longest texts are measured.
      princess.Skill_Level.fill(28);
    });
  }
  const auto check = [&](std::string_view panel, std::string_view language) {
    // The message gives language, path and text, because the same label is checked for each
    // princess and language.
    object(panel).each<Text>([&](Text& text) {
      EXPECT_FALSE(text.overflows()) << language << " " << text.object().path() << " " << text.get();
    });
  };
  for (const char* language : kLanguageColumns) {
    prefs().setString(keys::Lang, language);
    for (const PrincessType type : PrincessTypes) {
      showPrincess(type);
      run("send Inventory_Manager ButtonClick_OpenSkillWindow\nsend Inventory_Manager OpenConfirmSkillUp 4");
      for (const char* panel : {"InvPrincess", "InvSkill", "Confirm_SkillUp", "InvHave"}) check(panel, language);
    }
    for (const Dungeon dungeon : kEveryDungeon) {
      // The map's texts change with the dungeon and the mode, so both are switched before the
      // panels are measured.
      run(fmt::format("send Select_Manager ClickDungeon {}\nsend Select_Manager GameModeChange Next", nameOf(dungeon)));
      run("send Inventory_Manager OpenBatch");
      for (const char* panel : {"SelectMap", "InvBatch", "StatGuide", "SkinInfoWindow"}) check(panel, language);
    }
  }
}

}  // namespace
}  // namespace qv::test
