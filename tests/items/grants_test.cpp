/*
 * Checks what the game hands out into the preferences: the first defaults, new princesses,
 * repaired records and item boxes. The grants read and write the same store that the test
 * prepares, so the order of writes and calls is part of each case. Records are strings of name and
 * value pairs, compared whole or by their beginning.
 */
#include "items/grants.h"

#include <gmock/gmock.h>

#include "data/first_run.h"
#include "data/rules_fixture.h"
#include "playtest/headless_device.h"

namespace qv {
namespace {

using enum PrincessType;

class Grants : public RulesTest {
 protected:
  Grants() { story_.load_file((playtest::bakedFolder() / (std::string(kStoryPath) + ".xml")).c_str()); }

  // Stands for one start of the game. Calling it again on the same prefs plays a later start,
  // which must not grant anything twice.
  void startUp() {
    SetBasicData(
        prefs, [&](PrincessType type) { GetPrincess(prefs, type); }, joiningsIn(story_.document_element()));
  }

  pugi::xml_document story_;
};

TEST_F(Grants, AFreshStoreGetsItsDefaultsOnce) {
  startUp();
  const std::pair<const char*, Prefs::Value> expected[] = {
      {"Princess_K", "Class:DoubleGun|LV:1|EXP:0|STR:0|DEX:0|INT:0|CON:0|"},
      {"InvBatchPrincess_Battle_1", "Type1:Princess|Type2:A|Type3:BigSword"},
      {"InvBatchPrincess_Battle_4", "Type1:Princess|Type2:C|Type3:Sniper"},
      {"Princess_C_Online_YN", "Y"},
      {"DungeonType", "A"},
      {"Day", 1},
      {"EffectVolume", 0.8f},
      {"Gold", 150},
      {"KeyTime", 300},
  };
  for (const auto& [key, value] : expected) EXPECT_EQ(prefs.all().at(key), value) << key;

  prefs.setInt("Day", 0);
  prefs.setInt("DungeonClearCount_M_Max", 9);
  const auto before = prefs.all();
  // Changed after the copy was taken, so the comparison holds only if the start puts this value
  // back while the count of 9 is still short of the 10 that brings L.
  prefs.setInt("Princess_L_Skin", 2);
  startUp();
  EXPECT_EQ(prefs.all(), before);

  prefs.setInt("DungeonClearCount_M_Max", 10);
  startUp();
  startUp();
  EXPECT_EQ(prefs.getString("InvBatchPrincess_1"), teamToken(L));
  // Two starts ran after she became due, and 100 books rather than 200 show that she was granted
  // once.
  EXPECT_EQ(prefs.getInt("SkillBook_Count_Lancer"), 100);
}

TEST_F(Grants, ANewcomerTakesHerPlaceAtTheTopLevel) {
  startUp();
  prefs.setString("Princess_C", "LV:37");
  // A record with an unreadable field does not count towards the top level, so newcomers get 37
  // and not 99.
  prefs.setString("Princess_A", "LV:99|STR:oops");
  prefs.setString("InvBatchPrincess_Battle_3", "");
  prefs.setInt("SkillBook_Count_WhiteMagic", 5);
  for (const PrincessType type : {B, D, E, H, I}) GetPrincess(prefs, type);

  // B and E take battle places, the others 1, 2 and 3 in the order of joining. Nobody is put into
  // the emptied Battle_3.
  for (const auto& [key, type] : {std::pair{"Battle_2", B}, {"Battle_5", E}, {"1", D}, {"2", H}, {"3", I}}) {
    EXPECT_EQ(prefs.getString(std::string("InvBatchPrincess_") + key), teamToken(type));
  }
  EXPECT_EQ(prefs.getString("Princess_H"), "Class:Staff|LV:37|EXP:0|STR:0|DEX:0|INT:0|CON:0|");
  EXPECT_FALSE(prefs.has("SkillBook_Count_Staff"));
  // The books of H are counted under WhiteMagic and not under her class: the 5 already there and
  // 100 more.
  EXPECT_EQ(prefs.getInt("SkillBook_Count_WhiteMagic"), 105);
}

TEST_F(Grants, TheRepairKeepsWhatCanBeRead) {
  prefs.setString("Princess_D", "Class:Axe|LV:20|EXP:150|STR:5|Odd:1|Skill_0_Level:4");
  prefs.setString("Princess_A", "STR:5|LV:abc");
  BugFixPrincess(prefs, D);
  BugFixPrincess(prefs, A);
  // The wrong class is replaced by her own, readable fields keep their values and missing ones are
  // filled with 0.
  EXPECT_THAT(prefs.getString("Princess_D"),
              testing::StartsWith("Class:Scythe|LV:20|EXP:150|STR:5|DEX:0|INT:0|CON:0|Skill_0_Level:4|"));
  // An unreadable level costs the whole record: the strength of 5 goes back to 0 as well.
  EXPECT_THAT(prefs.getString("Princess_A"), testing::StartsWith("Class:BigSword|LV:1|EXP:0|STR:0|"));
  EXPECT_EQ(prefs.getString("InvBatchPrincess_2"), teamToken(A));
  EXPECT_TRUE(prefs.getFlag("Princess_D_Have_YN"));
}

TEST_F(Grants, ABoxNeverOverwritesAnItem) {
  // Fills the whole bag except slot 5, whose empty string counts as free.
  for (int slot = 1; slot <= InvCommonSize; ++slot) prefs.setString(keys::bag(slot), slot == 5 ? "" : "Code:x");
  GetItemBox(prefs, Grade::Epic);
  GetItemBox(prefs, Grade::Normal);
  EXPECT_EQ(prefs.getString("Inv_5"), "Code:Box_4|Name:Epic_Box|Type1:Box|Class:Normal");
  // With no free slot left the box goes to slot 0, outside the range filled above.
  EXPECT_EQ(prefs.getString("Inv_0"), boxRecord(Grade::Normal));
}

}  // namespace
}  // namespace qv
