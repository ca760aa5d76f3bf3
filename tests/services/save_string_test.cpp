/*
 * Checks the text that carries a player's prefs from one store to another. getDataString writes a
 * fixed list of Tag^Key^Value records, each closed by '*', and loadDataString reads such a text
 * back and answers Loaded, Empty or Damaged. The tests make round trips between two Prefs, or
 * spoil a text and check what reaches the target. The last record, Boss_Z_KillCount, also proves a
 * text whole.
 */
#include "services/save_string.h"

#include <gmock/gmock.h>

#include "engine/store/prefs.h"

namespace qv {
namespace {

TEST(SaveString, KeepsItsFormat) {
  const std::string text = getDataString({});
  EXPECT_EQ(text.size(), 18512u);
  const auto records = split(text, '*');
  // The text ends with '*', so split leaves an empty 747th piece after the 746 real records.
  ASSERT_EQ(records.size(), 747u);
  const std::pair<size_t, const char*> landmarks[] = {
      {1, "String^FreeReward^"},
      {8, "Int^Day^0"},
      {13, "Float^ZoomVolume^0"},
      {23, "String^BackendId^"},
      {37, "String^Princess_A_Skin_2_Have_YN^"},
      {60, "Int^Princess_L_Skin^0"},
      {73, "String^Princess_A^"},
      {107, "String^InvBatchPrincess_1^"},
      {133, "Int^SkillBook_Count_Lancer^0"},
      {191, "Int^DungeonClearCount_J^0"},
      {222, "Int^DungeonClearCount_UNLIMITED_Max^0"},
      {238, "String^InvPrincessRing_1_B^"},
      {547, "String^Inv_200^"},
      {556, "String^Achievement_D_Get^"},
      {573, "String^Achievement_B_Level_5^"},
      {736, "String^Achievement_Z_Kill_60^"},
      {746, "Int^Boss_Z_KillCount^0"},
  };
  for (const auto& [number, record] : landmarks) EXPECT_EQ(records[number - 1], record) << number;
}

TEST(SaveString, CarriesItsKeysAndLeavesTheOthers) {
  Prefs from, to;
  from.setInt("Gold", -2147483647 - 1);
  from.setFloat("EffectVolume", 0.8f);
  from.setFloat("ZoomVolume", 1e-5f);
  from.setString("Inv_7", "Name:검|Desc:a b|");
  from.setInt("Key", 3);
  // Key is not a carried record, so this 9 must outlast the load, while the stale Inv_8 is
  // overwritten by an empty record.
  to.setInt("Key", 9);
  to.setString("Inv_8", "stale");

  const std::string text = getDataString(from);
  EXPECT_THAT(text, testing::HasSubstr("Float^EffectVolume^0.8*Float^ZoomVolume^1E-05*"));
  EXPECT_EQ(loadDataString(to, text), LoadResult::Loaded);
  EXPECT_EQ(getDataString(to), text);
  EXPECT_EQ(to.getFloat("EffectVolume"), 0.8f);
  EXPECT_EQ(to.getInt("Key"), 9);
  EXPECT_EQ(to.all().size(), 747u);
}

TEST(SaveString, TakesAnyTaggedRecordAndPassesOverTheRest) {
  Prefs prefs;
  // The later New wins and its extra field is dropped. INT is no known tag, so its bad value does
  // no harm.
  EXPECT_EQ(loadDataString(prefs, "Int^New^1**INT^Gold^x*Int^New^2^more*Int^Boss_Z_KillCount^3*\n"),
            LoadResult::Loaded);
  EXPECT_THAT(prefs.all(), testing::UnorderedElementsAre(testing::Pair("Boss_Z_KillCount", Prefs::Value(3)),
                                                         testing::Pair("New", Prefs::Value(2))));
}

TEST(SaveString, ReadsPastLineBreaksAndBlanksBetweenRecords) {
  Prefs from;
  from.setInt("Gold", 150);
  // Blanks at the ends of a value belong to it; only those before a tag may be skipped.
  from.setString("Nickname", " Avren\t");
  const std::string text = getDataString(from);
  for (const char* gap : {"\n", "\r\n", " \t \n\n"}) {
    Prefs to;
    EXPECT_EQ(loadDataString(to, gap + replaceAll(text, "*", std::string("*") + gap)), LoadResult::Loaded) << gap;
    EXPECT_EQ(getDataString(to), text);
  }
}

// A text cut where a record ends reads as sound records; only the missing last one gives the cut away.
TEST(SaveString, RefusesATextCutShortAtAnyRecord) {
  Prefs from;
  from.setInt("Gold", 150);
  const std::string text = getDataString(from);
  Prefs to;
  to.setInt("Gold", 3);
  for (size_t end = text.find('*'); end + 1 < text.size(); end = text.find('*', end + 1)) {
    ASSERT_EQ(loadDataString(to, text.substr(0, end + 1)), LoadResult::Damaged) << end;
    ASSERT_EQ(loadDataString(to, text.substr(0, end + 1) + "\n"), LoadResult::Damaged) << end;
  }
  EXPECT_THAT(to.all(), testing::ElementsAre(testing::Pair("Gold", Prefs::Value(3))));
}

TEST(SaveString, WritesNothingOfAnEmptyOrDamagedText) {
  Prefs prefs;
  // With no record that has a known tag the answer is Empty, although the last record is missing
  // too.
  for (const char* text : {"", "false", "**", "string^Lang^KO*"}) {
    EXPECT_EQ(loadDataString(prefs, text), LoadResult::Empty) << text;
  }
  const std::string last = "Int^Boss_Z_KillCount^0*";
  // Sound records stand on both sides, so only the middle one can cause the refusal. 2147483648 is
  // one more than an int holds, and 1E+99 is beyond a float.
  for (const char* damage : {"String^Lang*", "Int*", "Int^Gold^*", "Int^Gold^1.5*", "Int^Gold^2147483648*",
                             "Float^ZoomVolume^NaN*", "Float^ZoomVolume^1E+99*"}) {
    EXPECT_EQ(loadDataString(prefs, "Int^Day^4*" + (damage + last)), LoadResult::Damaged) << damage;
  }
  // Here the last record is present, and the unclosed rest after it is the damage.
  for (const char* cut : {"Int^Gold^15", "String^La", "Str", "\nInt^"}) {
    EXPECT_EQ(loadDataString(prefs, "Int^Day^4*" + last + cut), LoadResult::Damaged) << cut;
  }
  // Day came before the damage each time, so nothing may be written until the whole text has been
  // checked.
  EXPECT_TRUE(prefs.all().empty());
}

}  // namespace
}  // namespace qv
