/*
 * Compares the free functions of Common with literal results: number formatting, names from the
 * word table, skill descriptions, dungeon unlocking and lookup tables. Each test gets its own
 * store, word table and trouble log from the fixture. Known words read as their own key in
 * brackets, so an expected string shows which key was looked up and in what order the parts were
 * joined.
 */
#include "data/common.h"

#include "data/rules_fixture.h"

namespace qv {
namespace {

using namespace Common;
using enum PrincessType;
using CommonRules = RulesTest;

TEST_F(CommonRules, NumbersAsText) {
  // One decimal and two decimals both round upwards, so 12.31 gives 12.4 but -1.25 gives -1.2.
  // 12.3f is stored slightly above 12.3 and must still give 12.30. Money drops its fraction
  // instead, and 1e11 gives an empty text.
  const std::pair<std::string, const char*> cases[] = {
      {ChangeToStringNumber(5, 2), "05"},
      {ChangeToStringNumber(42, 3), "042"},
      {ChangeToStringNumber(5, 4), ""},
      {ChangeFloatTostring(12.31f), "12.4"},
      {ChangeFloatTostring(7), "7"},
      {ChangeFloatTostring(-1.25f), "-1.2"},
      {ChangeFloatTostring2(12.301f), "12.31"},
      {ChangeFloatTostring2(12.3f), "12.30"},
      {ChangeFloatTostring2(60), "60"},
      {ChangeFloatTostring2(0.001f), "0.01"},
      {ChangeToMoney(999.99), "999"},
      {ChangeToMoney(123456), "123,456"},
      {ChangeToMoney(12345678901.8), "12,345,678,901"},
      {ChangeToMoney(1e11), ""},
      {ChangeToMoney(-5000), "-5000"},
      {minutesAndSeconds(245), "4 : 5"},
      {getOptionValue("Stun_Reg", 12.5f), "12.5%"},
      {getOptionValue("Max_Behavior", 1), "1"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(CommonRules, NamesComeFromTheWordTable) {
  knowWords({"GRADE_0", "GRADE_1", "GRADE_4", "PRINCESS_NAME_C", "SKILL_NAME_C_3", "OPTION_NAME_SKILL",
             "DUNGEON_50_CLEAR", "DUNGEON_50_CLEAR_2", "DUNGEON_100_CLEAR", "DUNGEON_100_CLEAR_2"});
  // Grades change at exact levels: 19 is still GRADE_0 and 20 is already GRADE_1.
  const std::pair<std::string, const char*> cases[] = {
      {getPrincessLevelName(words, 19), "<color=#B2B2B2FF>[GRADE_0]</color>"},
      {getPrincessLevelName(words, 20), "<color=#00FF00FF>[GRADE_1]</color>"},
      {getPrincessLevelName(words, 150), "<color=#FF8000FF>[GRADE_4]</color>"},
      {getPrincessLevelName(words, -1), ""},
      {getOptionName(words, "Skill_C_3"), "[PRINCESS_NAME_C] [SKILL_NAME_C_3] [OPTION_NAME_SKILL]"},
      {getOptionName(words, "Skill_C_5"), "Skill_C_5"},
      {getOptionName(words, "Skill_M_0"), "Skill_M_0"},
      {getOptionName(words, "INT"), "INT"},
      {getOpenDungeonCondition(words, Dungeon::Z), "[DUNGEON_50_CLEAR_2]STAGE I [DUNGEON_50_CLEAR]"},
      {getOpenDungeonCondition(words, Dungeon::K), "[DUNGEON_100_CLEAR_2]STAGE J [DUNGEON_100_CLEAR]"},
      {getOpenDungeonCondition(words, Dungeon::J), ""},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
  // Skill_C_5, Skill_M_0 and INT have no word here and come back as they are, which must not count
  // as a missing word.
  EXPECT_EQ(trouble.missingCount(), 0);
}

TEST_F(CommonRules, SkillDescriptionsGrowWithLevelAndEquipment) {
  knowWords({"SKILL_DESC_B_4_1", "SKILL_DESC_B_4_3"});
  prefs.setString("Princess_B", "Skill_4_Level:1");
  equip(B, EquipSlot::Belt, {.Options = {{{"Skill_B_4", 1}}}});
  // The stored level 1 and the belt's +1 both go into these figures, while the level passed in is
  // 0.
  EXPECT_EQ(getSkillDesc(words, prefs, B, 4, 0), "[SKILL_DESC_B_4_1] 450%,250% [SKILL_DESC_B_4_3]");

  // No words are known for these skills, so only the figures and the blanks that join them remain.
  // The blanks are part of the expected text.
  const std::tuple<PrincessType, int, int, const char*> figures[] = {
      {A, 0, 3, "115% "},  {A, 3, 1, "105%  51% "}, {D, 0, 0, "100 % "}, {E, 1, 1, " 39% "}, {I, 1, 1, " 5.5% "},
      {J, 4, 3, " 3.3% "}, {J, 1, 9, ""},           {K, 3, 0, " 1 "},    {A, 5, 0, ""},      {I, 0, 29, " 24.5% "},
  };
  for (const auto& [type, slot, level, expected] : figures) {
    EXPECT_EQ(getSkillDesc(words, prefs, type, slot, level), expected);
  }
}

TEST_F(CommonRules, ADungeonOpensAtItsPredecessorsThreshold) {
  for (const Dungeon dungeon : allOf<Dungeon>()) {
    EXPECT_EQ(getDungeonOpenYN(prefs, dungeon),
              dungeon == Dungeon::A || dungeon == Dungeon::J || dungeon == Dungeon::UNLIMITED);
  }
  for (const auto& [dungeon, key, needed] : {std::tuple{Dungeon::Z, "DungeonClearCount_I_Max", 25},
                                             {Dungeon::K, "DungeonClearCount_J_Max", 99},
                                             {Dungeon::S, "DungeonClearCount_R_Max", 899}}) {
    // The threshold itself opens the dungeon: with 24 clears of I, Z stays shut, and with 25 it
    // opens.
    prefs.setInt(key, needed - 1);
    EXPECT_FALSE(getDungeonOpenYN(prefs, dungeon)) << key;
    prefs.setInt(key, needed);
    EXPECT_TRUE(getDungeonOpenYN(prefs, dungeon)) << key;
  }
}

TEST_F(CommonRules, TablesHaveTheirFallbacks) {
  EXPECT_EQ(getSkillFillFactor(I, 0), 0.33f);
  EXPECT_EQ(getSkillFillFactor(G, 1), 0);
  EXPECT_EQ(getSkillBehaviorCount(A, -1), 0);
  EXPECT_EQ(getSkillBookCount(A, 5), 100);
  EXPECT_EQ(getExpMaxValue(150), 562525);
  EXPECT_EQ(std::tuple(getPotionBuffNo("p_10"), getPotionBuffNo("p_11")), std::tuple(0.5f, 0));
  EXPECT_EQ(std::tuple(getUpgradeNo(Grade::Artifact), getUpgradeNo({})), std::tuple(6, 1));
  EXPECT_EQ(getItemUpgradeassColorText(19), (Color{1, 0.5f, 0, 1}));
  // Levels 0 and 21 lie just outside the colour table and give a fully transparent colour.
  for (const int level : {0, 21}) EXPECT_EQ(getItemUpgradeassColorText(level).a, 0);
  EXPECT_EQ(getItemClassColorBackLight(Grade::Rare), (Color{0, 0.5f, 1, 0.5f}));
}

}  // namespace
}  // namespace qv
