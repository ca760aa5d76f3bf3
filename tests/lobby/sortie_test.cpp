// From the map to the battle: the rewards on show, the teams, and what stops a departure.
#include "lobby/inventory_scene.h"

namespace qv::test {
namespace {

using enum PrincessType;

// Drives the way from the map to the battle by script and reads the results from the screen or the
// store. The helpers write bag and team records straight to the store, so a test can set up a
// state without playing up to it.
class SettingOut : public InventoryScene {
 protected:
  void choose(const std::string& dungeon) {
    run("send Select_Manager OpenDungeon\ntap Map_" + dungeon + "/Img\nwait 0.2");
  }
  // The free slots come first: leaveEmpty(2) stores empty strings for bag slots 1 and 2 and a box
  // in each one from 3 on.
  void leaveEmpty(int slots) {
    for (int number = 1; number <= InvCommonSize; ++number) {
      prefs().setString(keys::bag(number), number > slots ? boxRecord(Grade::Normal) : "");
    }
  }
  void emptyTheTeams() {
    for (int number = 1; number <= kTeamSlots; ++number) prefs().erase(keys::teamSlot(number));
  }
  std::string picture(std::string_view slot) { return iconOn(slot)["Img_Item"].image().spritePath(); }
  std::string count(std::string_view slot) { return iconOn(slot)["Txt_Count"].text().get(); }
  // What is said against entering, once it has been said.
  std::string refusal() {
    // Waiting for the window to close keeps this line from being taken for the answer to the next
    // attempt. An empty result means nothing was said.
    run("press EnterDungeon");
    const std::string line = shown("ChatWindow") ? text("Txt_Chat") : "";
    run("until 30 shown ChatWindow = no");
    return line;
  }
};

TEST_F(SettingOut, ThePreviewShowsWhatAWinWouldPay) {
  prefs().setInt(keys::Chapter, 1);
  prefs().setInt(keys::Multy_Count, 2);
  choose("A");
  // Up is pressed before the first check, so the loop begins at difficulty 1. With the multiplier
  // at 2, the third material then counts 2 * (1 + 1) = 4.
  for (int difficulty = 1; difficulty < kDifficulties; ++difficulty) {
    run("press DungeonDifficultyChange Up");
    EXPECT_EQ(picture("InvRewardItem_2"), at(keys::rewardItem(2, Dungeon::A, difficulty)).spritePath());
    EXPECT_EQ(picture("InvRewardMeterial_1"), at(keys::rewardMaterial(1, Dungeon::A, difficulty)).spritePath());
    EXPECT_EQ(count("InvRewardMeterial_2"), "2");
    EXPECT_EQ(count("InvRewardMeterial_3"), std::to_string(2 * (difficulty + 1)));
  }
  // Icons left behind by an earlier difficulty would raise this number.
  EXPECT_EQ(object("MapInfo/Reward").children().size(), 12u) << "one icon on each slot";

  prefs().setInt(keys::difficulty(Dungeon::J), 5);
  // A reward without a record must leave its slot bare, which iconOn reports by throwing.
  prefs().erase(keys::rewardMaterial(1, Dungeon::J, 5));
  run("press NextChapter\ntap Button_Multy");
  EXPECT_EQ(count("InvRewardMeterial_4"), "21");
  EXPECT_THROW(iconOn("InvRewardMeterial_1"), playtest::Failure);
}

// The endless dungeon pays no rewards: its mode's record stands in their place, and goes with the next dungeon chosen.
TEST_F(SettingOut, TheEndlessDungeonShowsItsRecordInPlaceOfRewards) {
  prefs().setInt(keys::bestClearCount(Dungeon::UNLIMITED), 37);
  prefs().setInt(keys::bestDamage(3), 1234567);
  choose("UNLIMITED");
  // Three presses of Next lead from the first mode to the one whose damage is stored under 3; the
  // mode after the first has nothing stored and must say so.
  run(R"(expect shown MapInfo/Reward = no
    expect text MapInfo/Record/Txt_Title = @BOARD_ENDLESS
    expect text MapInfo/Record/Txt_Value = 37
    press GameModeChange Next
    expect text MapInfo/Record/Txt_Value = @BOARD_NO_RECORD
    press GameModeChange Next
    press GameModeChange Next
    expect text MapInfo/Record/Txt_Title ~ 30
    expect text MapInfo/Record/Txt_Value = 1,234,567)");
  choose("A");
  run("expect shown MapInfo/Record = no\nexpect shown MapInfo/Reward = yes");
}

TEST_F(SettingOut, EachStepOfTheRoadHasItsSounds) {
  prefs().setInt(keys::Chapter, 1);
  const std::string click = "UI_Click_Cut_mono", clack = "UI_Click_Aftertap_mono",
                    firstBoss = "Monster_Boss_A_Attack_1";
  // The steps form one walk, each starting on the screen the last one left, so their order cannot
  // be changed freely.
  const std::pair<const char*, std::vector<std::string>> steps[] = {
      {"send Select_Manager OpenDungeon", {firstBoss, click}},
      {"tap Map_UNLIMITED", {click, "Monster_Boss_UNLIMITED_Attack_1"}},
      {"press NextChapter", {"berserker_laughter01_01"}},
      {"tap Map_R", {"KansaiGirl_Smile"}},
      {"tap Map_S", {"Swordsman_Smile"}},
      {"press PrevChapter", {firstBoss}},
      {"press SelectDungeon", {clack}},
      {"tap InvBatch/Princess", {"Princess_Tag_A", clack, "ChestOpen"}},
      {"press ButtonClick_ClosePrincessStatus", {clack}},
      {"press EnterDungeon", {"FootStep"}},
  };
  for (const auto& [step, sounds] : steps) {
    driver_.wait(0.3f);
    // Drops whatever sounded before the step. The comparison below covers order and number too, so
    // one stray sound would fail it.
    takeHeard();
    run(step);
    EXPECT_EQ(takeHeard(), sounds) << step;
  }
}

TEST_F(SettingOut, ARewardsWindowLeavesWithTheReward) {
  // Each way of leaving the reward behind is tried from a freshly chosen dungeon, with the item's
  // window open.
  for (const char* handler : {"DungeonDifficultyChange Up", "ButtonClick_CloseDungeon", "SelectDungeon"}) {
    choose("A");
    tapItem("InvRewardItem_1");
    run(fmt::format("expect shown ItemInfoWindow = yes\npress {}\nexpect shown ItemInfoWindow = no", handler));
  }
}

TEST_F(SettingOut, TheMapAsksForTwoFreeSlots) {
  choose("A");
  // One free slot is just too few: both parts of the refusal are spoken and the map stays. Two,
  // further down, are just enough.
  leaveEmpty(1);
  run("press SelectDungeon\nexpect text Txt_Chat = @THERE_IS_NO_EMPTY_1\nuntil 15 text Txt_Chat = "
      "@THERE_IS_NO_EMPTY_2");
  run("until 15 shown ChatWindow = no\nexpect shown InvBatch = no");
  leaveEmpty(2);
  run("press SelectDungeon\nexpect shown InvBatch = yes\nexpect shown SelectMap = no");
}

TEST_F(SettingOut, WhoeverIsAwayGoesToTheLowestFreeSeat) {
  for (const PrincessType type : {B, C}) prefs().setFlag(keys::online(type), false);
  prefs().erase(keys::bench(2));
  prefs().setInt(keys::skin(A), 2);
  // No princess answers to Q, so this record has to be dropped from the team, not moved to the
  // bench.
  prefs().setString(keys::teamSlot(7), "Type1:Princess|Type2:Q|Type3:Sword");
  // The second call finds everyone seated already and must neither move nor double a card.
  run("send Inventory_Manager OpenBatch\nsend Inventory_Manager OpenBatch");

  for (const int slot : {2, 4, 7}) EXPECT_FALSE(prefs().has(keys::teamSlot(slot))) << slot;
  // B takes seat 2, the one cleared above, and C the next free one, 8.
  EXPECT_EQ(prefs().getString(keys::bench(2)), teamToken(B));
  EXPECT_EQ(prefs().getString(keys::bench(8)), teamToken(C));
  EXPECT_EQ(picture(keys::bench(2)), "Sprite/Item/Princess/Princess_B_Off");
  EXPECT_EQ(picture(keys::teamSlot(1)), "Sprite/Item/Princess/Princess_A_Skin_2");
  int cards = 0;
  object("InvBatch").each<Item_Cntr>([&](Item_Cntr&) { ++cards; });
  EXPECT_EQ(cards, 11) << "all but the one whose seat was cleared";
}

TEST_F(SettingOut, WithAFullBenchNobodyIsLost) {
  // With each seat taken there is nowhere to send B, who must then keep her place in the team
  // although she is away.
  for (int seat = 1; seat <= InvBatchSize; ++seat) prefs().setString(keys::bench(seat), teamToken(F));
  prefs().setFlag(keys::online(B), false);
  run("send Inventory_Manager OpenBatch");
  EXPECT_EQ(prefs().getString(keys::teamSlot(2)), teamToken(B));
}

TEST_F(SettingOut, TheSecondTeamOpensWithTheSecondChapter) {
  run("send Inventory_Manager OpenBatch\nwait 0.3");
  // Slot 6 is the first of the second team, and it cannot be reached until the chapter is raised.
  EXPECT_FALSE(playtest::Driver::reach(object(keys::teamSlot(6))));
  run("press CloseBatch\nset Chapter int 1\nsend Inventory_Manager OpenBatch\nwait 0.3");
  dragItem(keys::bench(1), keys::teamSlot(6));
  EXPECT_EQ(prefs().getString(keys::teamSlot(6)), teamToken(F));
}

TEST_F(SettingOut, EveryRefusalLeavesTheTeamsOpen) {
  const std::string nobodyFights = " - " + word("JUST_ONE_MELEE_NEED");
  // Each seat gets the same princess, so position alone decides. Seats 4 and 5 do not count as
  // melee, nor do 9 and 10 in the second team, while 3 and 8 do. The case with no free slots still
  // hears about melee, which shows that the teams are checked before the bag.
  const struct {
    const char* dungeon;
    int chapter;
    std::vector<int> filled;
    int freeSlots;
    std::string said;
  } cases[] = {
      {"", 0, {1}, 2, word("SELECT_TARGET_DUNGEON")}, {"B", 0, {1}, 2, word("SELECT_TARGET_DUNGEON")},
      {"A", 0, {4, 5, 6}, 0, "A" + nobodyFights},     {"J", 1, {6, 7, 8}, 2, "A" + nobodyFights},
      {"J", 1, {3, 9, 10}, 2, "B" + nobodyFights},    {"J", 1, {3, 8}, 1, word("THERE_IS_NO_EMPTY_1")},
  };
  run("send Inventory_Manager OpenBatch\nwait 0.3");
  for (const auto& [dungeon, chapter, filled, freeSlots, said] : cases) {
    prefs().setString(keys::DungeonType, dungeon);
    prefs().setInt(keys::DungeonChapter, chapter);
    emptyTheTeams();
    for (const int slot : filled) prefs().setString(keys::teamSlot(slot), teamToken(A));
    leaveEmpty(freeSlots);
    EXPECT_EQ(refusal(), said);
  }
  // A departure let through by mistake would have left this scene.
  EXPECT_EQ(scene().name(), "Main");
}

TEST_F(SettingOut, TheWalkTakesThreeSecondsAndNoTaps) {
  choose("A");
  emptyTheTeams();
  prefs().setString(keys::teamSlot(3), teamToken(A));
  run("press SelectDungeon\nwait 0.3\npress EnterDungeon");
  EXPECT_FALSE(scene().camera()->blur);
  // No control is found under that name any more, so a tap during the walk has nothing to hit.
  EXPECT_FALSE(driver_.control("ButtonClick_OpenOptionWindow"));
  run("wait 2.9\nexpect scene = Main");
  EXPECT_FLOAT_EQ(scene().camera()->size, 2);
  EXPECT_GT(object("CanvasChat/Black").image().color.a, 0.99f);
  // Still in Main after 2.9 and in Loading within another 0.2, which holds the walk to about three
  // seconds.
  run("until 0.2 scene = Loading\nuntil 10 scene = Battle");
}

}  // namespace
}  // namespace qv::test
