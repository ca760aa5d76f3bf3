/*
 * Pins down the text in which progress is saved: the keys of the store and the records of
 * princesses and items. A record is a row of Key:Value pairs parted by bars. The tests read
 * handwritten records, change the result through its own methods and compare the text that is
 * written back. The last test does the same with random text, where only stability can be checked.
 */
#include <gmock/gmock.h>

#include "data/common.h"
#include "data/princess.h"
#include "data/rules_fixture.h"

namespace qv {
namespace {

using Records = RulesTest;
using enum PrincessType;

// The saved form spells out all ten skill slots, so these zeros follow whatever a test does with
// the first three.
constexpr std::string_view kLaterSkills =
    "|Skill_3_Level:0|Skill_4_Level:0|Skill_5_Level:0|Skill_6_Level:0|Skill_7_Level:0|Skill_8_Level:0|Skill_9_Level:0";

TEST_F(Records, KeysKeepTheSpellingOfOldSaves) {
  // Existing saves are found by these exact keys, odd spellings such as Meterial included.
  // Changing one would leave the stored value unread.
  const std::pair<std::string, const char*> cases[] = {
      {keys::skinOwned(E, 2), "Princess_E_Skin_2_Have_YN"},
      {keys::online(K), "Princess_K_Online_YN"},
      {keys::equipment(J, EquipSlot::SubWeapon), "InvPrincessSubWeapon_1_J"},
      {keys::teamSlot(TeamType::B, BattlePosition::Support), "InvBatchPrincess_Battle_9"},
      {keys::skillBooks(K), "SkillBook_Count_DoubleGun"},
      {keys::stones(7), "Material_Count_7"},
      {keys::bestClearCount(Dungeon::UNLIMITED), "DungeonClearCount_UNLIMITED_Max"},
      {keys::rewardMaterial(3, Dungeon::Z, 5), "InvRewardMeterial_3_Z_5"},
  };
  for (const auto& [key, expected] : cases) EXPECT_EQ(key, expected);
}

TEST_F(Records, PrincessReaderIsLenientAboutFormAndSavesTheLongForm) {
  // The last LV wins and may carry a plus sign, and the blank before 5 is skipped. A blank before
  // a key makes it another key, so EXP stays 0. Class ends at its second colon.
  prefs.setString("Princess_D", "LV:4|Name:Del|Class:Scythe:x|| EXP:5|INT: 5|LV:+6|STR:-2|Odd:1|Skill_1_Level:3|");
  Princess princess = Princess::getStat_Princess(prefs, D);
  EXPECT_EQ(princess.Name, "Del");
  EXPECT_EQ(princess.getPrincessLeftStat(), 39);

  princess.PlusPrincessStatCount(prefs, Stat::CON, 10);
  // Max_HP is not an attribute that points can raise, so this changes nothing. In the same way
  // slots 10 and -1 below are ignored and only slot 2 gains a level.
  princess.PlusPrincessStat(prefs, Stat::Max_HP);
  for (const int slot : {2, 10, -1}) princess.PlusPrincessSkill(prefs, slot);
  const std::string skills = "|Skill_0_Level:0|Skill_1_Level:3|Skill_2_Level:1" + std::string(kLaterSkills);
  EXPECT_EQ(prefs.getString("Princess_D"), "Class:Scythe|LV:6|EXP:0|STR:-2|DEX:0|INT:5|CON:10" + skills);

  princess.StatReset(prefs);
  EXPECT_EQ(prefs.getString("Princess_D"), "Class:Scythe|LV:6|EXP:0|STR:0|DEX:0|INT:0|CON:0" + skills);
}

TEST_F(Records, ALevelUpDoesNotStoreEquipmentBonuses) {
  prefs.setString("Princess_A", "Class:BigSword|LV:11|STR:30");
  equip(A, EquipSlot::Ring, {.Options = {{{"STR", 10}, {"Skill_A_1", 2}}}});
  Princess totalled = Princess::getAllStat(prefs, A);
  // 30 from the record and 10 from the ring. Saving may take only level and experience from this
  // object: if the total were stored, the ring would be added again at the next reading.
  ASSERT_EQ(totalled.STR, 40);
  totalled.LV = 12;
  totalled.EXP = 9;
  totalled.SavePrincessLevelAndExp(prefs);
  EXPECT_THAT(
      prefs.getString("Princess_A"),
      testing::StartsWith("Class:BigSword|LV:12|EXP:9|STR:30|DEX:0|INT:0|CON:0|Skill_0_Level:0|Skill_1_Level:0|"));
}

TEST_F(Records, ADamagedPrincessCountsAsLevelOneAndIsNotRewrittenByReading) {
  // In turn: no number, an empty value, no colon, a fraction where a whole number belongs, and a
  // number too large for an int.
  for (const char* record : {"STR:9|LV:abc", "STR:9|LV:", "STR:9|LV", "STR:9|EXP:1.5", "STR:9|CON:99999999999"}) {
    prefs.setString("Princess_B", record);
    const Princess princess = Princess::getAllStat(prefs, B);
    EXPECT_TRUE(princess.damaged) << record;
    EXPECT_EQ(princess.LV, 1);
    // This is the figure of a bare princess. With STR:9 it would be 109, so one bad value discards
    // the readable ones too.
    EXPECT_EQ(princess.stats[Stat::Physics_Damage], 100);
    EXPECT_EQ(prefs.getString("Princess_B"), record);
  }
  EXPECT_FALSE(Princess::getStat_Princess(prefs, C).damaged) << "a missing record is no damage";
}

TEST_F(Records, ItemsRoundTripThroughTheirTwentyFourPairs) {
  const std::string record =
      "Code:Set07_gun|SetNo:7|Name:고양이 총|Type1:SniperGun|Type2:x|Type3:y|Class:Rare|Value:12.5|UpgradeValue:1E-05|"
      "Option1:STR|OptionValue1:3|Option2:Skill_C_3|OptionValue2:1|Option3:ST_Regen|OptionValue3:0.2|Option4:|"
      "OptionValue4:0|Option5:Max_HP|OptionValue5:40|Desc:Bang.|Lock_YN:|New_YN:Y|UpgradeCanCount:19|UpgradeLevel:2|";
  const Item item = Item::fromRecord(record);
  EXPECT_EQ(item.Options[2], (ItemOption{"ST_Regen", 0.2f}));
  EXPECT_EQ(item.spritePath(), "Sprite/Item/SniperGun/Set07_gun");
  EXPECT_TRUE(item.New_YN && !item.Lock_YN);
  // The text must come back unchanged, down to the exponent form 1E-05 and the empty Lock_YN that
  // stands for false.
  EXPECT_EQ(item.GetItemInfoByString(), record);
  EXPECT_THAT(Item{}.GetItemInfoByString(), testing::StartsWith("Code:|SetNo:0|Name:|Type1:|Type2:|Type3:|Class:|"));

  // These two work on the record's text and write N for false where the item itself writes
  // nothing. Both forms read as false.
  const std::string locked = withoutNewMark(withLock(record, true));
  EXPECT_EQ(locked, replaceAll(record, "Lock_YN:|New_YN:Y|", "Lock_YN:Y|New_YN:N|"));
  EXPECT_FALSE(Item::fromRecord(withLock(locked, false)).Lock_YN);
}

TEST_F(Records, ShortAndOddItemRecordsKeepTheirDefaults) {
  EXPECT_EQ(teamToken(C), "Type1:Princess|Type2:C|Type3:Sniper");
  EXPECT_EQ(Item::fromRecord(teamToken(C)).princess(), C);
  EXPECT_EQ(Item::fromRecord("Type1:Ring|Type2:C").princess(), std::nullopt);
  EXPECT_EQ(Item::fromRecord(boxRecord(Grade::Legend)).boxGrade(), Grade::Legend);
  // Each pair fails in its own way and leaves the default: a blank before the key, a value that is
  // no number, a missing colon, infinity. An empty Name does not erase the earlier one, and Desc
  // ends at its second colon.
  EXPECT_EQ(Item::fromRecord(" Lock_YN:Y|Value:x|SetNo|Name:a|Name:|Desc:b:c|UpgradeValue:inf"),
            (Item{.Name = "a", .Desc = "b"}));

  Item item;
  // Options are numbered from 1, so 5 fills the last place, and 0 and 6 are ignored.
  for (const int number : {0, 5, 6}) {
    item.SetOption(number, "DEX");
    item.SetOptionValue(number, 2);
  }
  EXPECT_EQ(item, (Item{.Options = {{{}, {}, {}, {}, {"DEX", 2}}}}));
}

// Worth most in a build with the sanitizers.
TEST_F(Records, ReadersSurviveArbitraryBytes) {
  constexpr std::string_view kKeys[] = {"LV",    "STR",     "CON",          "Skill_0_Level", "Code", "Type1",
                                        "Value", "Option1", "OptionValue1", "UpgradeValue",  "SetNo"};
  constexpr std::string_view kValues[] = {"2147483647", "-2147483648", "3E38",        "-3E38",   "nan",
                                          "",           "STR",         "Skill_A_0",   "Set05_x", "Set",
                                          "Sword",      "Ring",        "Skill_A_\xff"};
  // The upper bound of draw is exclusive, which makes it fit for indexing. A text has up to six
  // pairs and up to two overwritten bytes. The fixture seeds the generator with a fixed number, so
  // a failing round can be repeated.
  const auto garbage = [&] {
    std::string text;
    for (int pairs = random.draw(0, 7); pairs > 0; --pairs) {
      text +=
          fmt::format("{}:{}|", kKeys[random.draw(0, std::size(kKeys))], kValues[random.draw(0, std::size(kValues))]);
    }
    for (int flips = random.draw(0, 3); flips > 0 && !text.empty(); --flips) {
      text[random.draw(0, static_cast<int>(text.size()))] = static_cast<char>(random.next());
    }
    return text;
  };
  for (int round = 0; round < 3000; ++round) {
    prefs.setString(keys::princess(A), garbage());
    for (const EquipSlot slot : ItemSlotType) prefs.setString(keys::equipment(A, slot), garbage());
    // Saving must turn even a damaged record into a readable one, which the next lines rely on.
    Princess::getAllStat(prefs, A).SavePrincessLevelAndExp(prefs);
    Princess saved = Princess::getStat_Princess(prefs, A);
    ASSERT_FALSE(saved.damaged);
    // Spends whatever is left, however extreme the stored attributes were.
    saved.PlusPrincessStatCount(prefs, Stat::STR, saved.getPrincessLeftStat());
    ASSERT_GT(Common::getExpMaxValue(saved.LV), 0);

    const std::string written = Item::fromRecord(garbage()).GetItemInfoByString();
    // The garbage itself may lose pairs when read, so the comparison starts from the first written
    // form, which must then stay the same.
    ASSERT_EQ(Item::fromRecord(written).GetItemInfoByString(), written);
  }
}

}  // namespace
}  // namespace qv
