/*
 * Checks the path from item catalog to loot: entries are sorted into lists, a roll range is worked
 * out from the dungeon settings, items are rolled within it, and a day's rewards are stored in the
 * preferences. Random results are tested by rolling many times and collecting what appears, or by
 * giving a range with equal ends so that one value is possible. Catalogs are built in the tests
 * from small made-up entries, whose codes tell which entry a roll picked.
 */
#include <gmock/gmock.h>

#include <set>

#include "data/rules_fixture.h"
#include "items/item_roll.h"
#include "items/reward_roll.h"

namespace qv {
namespace {

using Seen = std::map<std::string, std::set<float>>;

// Builds an entry that loads without a fault. The spaces around the set number are deliberate
// input: it still has to be read as 20.
std::string entry(std::string_view code, std::string_view kind = "", std::string_view grade = "") {
  return fmt::format(R"(<Item Code="{}" Type1="{}" Class="{}" SetNo=" 20 " Value="0" UpgradeLevel="3" New_YN="Y"
      OptionValue1="0" OptionValue2="0" OptionValue3="0" OptionValue4="0" OptionValue5="0"/>)",
                     code, kind, grade);
}

class Loot : public RulesTest {
 protected:
  // Returns the catalog's description of the first fault, or an empty string when everything was
  // read.
  std::string load(const std::string& entries) { return catalog.load("<ItemList>" + entries + "</ItemList>"); }

  // Puts the grade into each code, so that a stored reward shows at which grade it was drawn. The
  // assertion at the end leaves only this helper when it fails, not the test that called it.
  void loadOneOfEverything() {
    std::string entries;
    for (const GradeRow& grade : kGrades) {
      entries += entry(fmt::format("{}_ring", grade.name), "Ring", grade.name);
      entries += entry(fmt::format("{}_material", grade.name), "Material", grade.name);
    }
    for (const PrincessType type : PrincessTypes) entries += entry(skillBookCode(type));
    ASSERT_EQ(load(entries), "");
  }

  // Every option that many rolls give, with its values.
  Seen optionsOf(ItemKind kind, int setNo, RollRange range) {
    Seen seen;
    // With this many rolls it is all but certain that each possible option turns up, which the
    // tests on exact sets and counts rely on.
    for (int round = 0; round < 3000; ++round) {
      for (const ItemOption& option : rollItem({.SetNo = setNo, .Type1 = kind}, range, random).Options) {
        seen[option.name].insert(option.value);
      }
    }
    return seen;
  }

  ItemCatalog catalog;
};

TEST_F(Loot, TheCatalogSortsByCodeAndStopsAtAFault) {
  // The fifth entry lacks a value it needs. The four before it stay loaded, and the belt after it
  // is not read.
  EXPECT_EQ(load(entry("SkillBook_Lancer") + entry("SkillBook_material") + entry("Set01_material") + entry("Material") +
                 replaceAll(entry("Set01_ring"), "OptionValue3", "Other") + entry("Set01_belt")),
            "entry 5: OptionValue3 is not a number");
  // SkillBook_material is counted among the books, so that part of the code decides before the
  // material ending does.
  EXPECT_EQ(catalog.HS_SkillBookList.size(), 2u);
  EXPECT_TRUE(catalog.HS_MaterialList.contains("Set01_material"));
  // The one item is plain Material: without the ending _material it is not sorted as one.
  ASSERT_EQ(catalog.HS_ItemList.size(), 1u);
  EXPECT_EQ(*catalog.MakeItemByCode("Material"), (Item{.Code = "Material", .SetNo = 20, .New_YN = true}));
  EXPECT_TRUE(catalog.MakeSkillBoockByCode(PrincessType::L));
  EXPECT_FALSE(catalog.MakeSkillBoockByCode(PrincessType::A));
}

TEST_F(Loot, TheRangeFollowsTheChosenDungeonAndTheAskedOnesCount) {
  using enum Dungeon;
  const std::tuple<Dungeon, Dungeon, int, int, int, RollRange> cases[] = {
      // chosen, asked, clears, difficulty, multiplier
      {A, A, 0, 0, 1, {50, 50}},    {E, E, 25, 2, 1, {59, 67}},   {Z, Z, 49, 5, 3, {79, 108}},
      {J, J, 0, 0, 1, {113, 125}},  {K, K, 10, 1, 2, {133, 166}}, {S, S, 99, 5, 3, {190, 280}},
      {J, E, 25, 1, 1, {119, 138}},
  };
  // Settings of earlier rows stay in prefs. In the last row J therefore has no clears of its own
  // and E still has difficulty 2, so confusing the chosen dungeon with the asked one would change
  // the range.
  for (const auto& [chosen, asked, clears, difficulty, multiplier, range] : cases) {
    prefs.setString(keys::DungeonType, nameOf(chosen));
    prefs.setInt(keys::clearCount(asked), clears);
    prefs.setInt(keys::difficulty(chosen), difficulty);
    prefs.setInt(keys::Multy_Count, multiplier);
    EXPECT_EQ(RollRange::of(prefs, asked), range) << nameOf(chosen);
  }
}

TEST_F(Loot, ValuesAreRoundedUpInSinglePrecision) {
  // Both ends of the range are 67, which leaves the roll no spread; the value is twice that for
  // set 20. For set 46 it is 5.6 times the roll: 120 gives 672.
  EXPECT_EQ(rollItem({.SetNo = 20}, {67, 67}, random).Value, 134);
  EXPECT_EQ(rollItem({.SetNo = 46}, {120, 120}, random).Value, 672);
  Seen seen = optionsOf(ItemKind::Scythe, 20, {67, 67});
  for (const auto& [name, value] : {std::pair{"Physics_Damage", 34.0f},
                                    {"Critical_Percent", 7},
                                    {"Avoid_Percent", 2},
                                    {"Blood_Damage", 14},
                                    {"Skill_D_4", 2},
                                    {"Bleeding_Damage", 41},
                                    {"Direct_Die_Percent", 5},
                                    {"ST_Regen", 0.2f}}) {
    // Indexing the map adds an empty set for an option that never came up, so a missing option
    // fails the comparison. This is also why the map is not const.
    EXPECT_EQ(seen[name], std::set{value}) << name;
  }
  seen = optionsOf(ItemKind::Axe, 46, {100, 100});
  EXPECT_EQ(seen["Critical_Percent"], std::set{20.0f});
  EXPECT_EQ(seen["Critical_Damage"], std::set{23.0f});
}

TEST_F(Loot, EachKindHasItsOwnOptions) {
  // Each row gives the kind, its number of plain options and the letters of the princesses whose
  // skills it can carry. A sword has 19 and the letters BGJ, so 19 names and three times
  // kSkillSlots skill names are expected.
  const std::tuple<ItemKind, size_t, const char*> cases[] = {
      {ItemKind::Sword, 19, "BGJ"},         {ItemKind::SniperGun, 19, "CK"},      {ItemKind::Scythe, 20, "D"},
      {ItemKind::Staff, 19, "HI"},          {ItemKind::Shield, 17, "GL"},         {ItemKind::Ring, 17, "ABCDEFGHIJKL"},
      {ItemKind::Claw, 19, "ABCDEFGHIJKL"}, {ItemKind::None, 17, "ABCDEFGHIJKL"},
  };
  for (const auto& [kind, stats, letters] : cases) {
    const Seen seen = optionsOf(kind, 1, {});
    // The exact count also rules out skills of letters that are not in the row.
    EXPECT_EQ(seen.size(), stats + kSkillSlots * std::strlen(letters)) << nameOf(kind);
    EXPECT_EQ(seen.contains("Physics_Damage"), isWeapon(kind));
    for (const char letter : std::string_view(letters)) EXPECT_TRUE(seen.contains(fmt::format("Skill_{}_0", letter)));
  }
}

TEST_F(Loot, CappedOptionsStayBetweenSwappedBoundsExceptOnHammersAndStaves) {
  // A range this high drives the rolls past the cap, so the axe stops at 8 where hammer and staff
  // reach 13.
  const RollRange deep{190, 280};
  Seen axe = optionsOf(ItemKind::Axe, 46, deep);
  EXPECT_EQ(axe["Blood_Percent"], (std::set<float>{5, 6, 7, 8}));
  // The set is ordered, so its last element is the greatest value. The option must have been
  // rolled at least once, since an empty set has no element to read.
  EXPECT_EQ(*axe["Skill_E_0"].rbegin(), 8);
  EXPECT_EQ(*optionsOf(ItemKind::Hammer, 46, deep)["Blood_Percent"].rbegin(), 13);
  EXPECT_EQ(*optionsOf(ItemKind::Staff, 46, deep)["Skill_H_0"].rbegin(), 13);
}

TEST_F(Loot, WeaponsWaitForTheirPrincess) {
  // The ring is of another grade than the one asked for below, so it must never be found, whoever
  // has joined.
  ASSERT_EQ(load(entry("sword", "Sword", "Rare") + entry("shield", "Shield", "Rare") + entry("staff", "Staff", "Rare") +
                 entry("spear", "Spear", "Rare") + entry("ring", "Ring", "Epic")),
            "");
  const auto found = [&] {
    std::set<std::string> codes;
    for (int round = 0; round < 40; ++round) {
      if (const auto item = MakeItemByClass(catalog, prefs, random, Grade::Rare, {})) codes.insert(item->Code);
    }
    return codes;
  };
  // With no princess there is no weapon to give, and the function returns no item instead of
  // picking one nobody can use.
  EXPECT_THAT(found(), testing::IsEmpty());
  prefs.setFlag("Princess_B_Have_YN", true);
  EXPECT_THAT(found(), testing::ElementsAre("sword"));
  prefs.setFlag("Princess_B_Have_YN", false);
  prefs.setFlag("Princess_G_Have_YN", true);
  // G can carry both shield and sword, so she alone opens both; B's flag was taken back before so
  // as not to hide that.
  EXPECT_THAT(found(), testing::ElementsAre("shield", "sword"));
  // The second chapter's princesses bring only the spear, though they hold swords, a staff and a shield too.
  prefs.setFlag("Princess_G_Have_YN", false);
  for (const char* letter : {"I", "J", "K", "L"}) prefs.setFlag(fmt::format("Princess_{}_Have_YN", letter), true);
  EXPECT_THAT(found(), testing::ElementsAre("spear"));
}

TEST_F(Loot, TheFirstDayFillsEveryRewardAtItsGrade) {
  loadOneOfEverything();
  prefs.setInt("Day", 1);
  MakeRewardItem_Step_1(catalog, prefs, random);
  EXPECT_EQ(prefs.getInt("DayReward"), 1);
  // The 2 stand for Day and DayReward; the rest are the reward records, so a stray key or a reward
  // left out changes the sum.
  EXPECT_EQ(prefs.all().size(), 396u + 360 + 2);
  for (const auto& [key, code] : {std::pair{"InvRewardItem_2_B_5", "Rare_ring"},
                                  {"InvRewardItem_1_B_2", "Normal_ring"},
                                  {"InvRewardMeterial_3_G_5", "Legend_material"},
                                  {"InvRewardMeterial_4_S_0", "Artifact_material"}}) {
    EXPECT_EQ(Item::stored(prefs, key).Code, code);
  }
  // An UNLIMITED reward is the same at difficulties 0 and 5, while those of Z are rolled
  // separately.
  EXPECT_EQ(prefs.getString("InvRewardItem_1_UNLIMITED_5"), prefs.getString("InvRewardItem_1_UNLIMITED_0"));
  EXPECT_NE(prefs.getString("InvRewardItem_1_Z_5"), prefs.getString("InvRewardItem_1_Z_0"));

  std::set<std::string> books[TotalChapterCount];
  for (const Dungeon dungeon : allOf<Dungeon>()) {
    // Walks over two numbers and all difficulties in one loop: the remainder picks number 1 or 2
    // and the half picks the difficulty, so cell 7 is number 2 at difficulty 3.
    for (int cell = 0; cell < 2 * kDifficulties; ++cell) {
      books[rowOf(dungeon).chapter].insert(
          Item::stored(prefs, keys::rewardMaterial(1 + cell % 2, dungeon, cell / 2)).Code);
    }
  }
  // The first chapter's rewards hold eight different books, the second's twelve.
  EXPECT_THAT(books[0], testing::AllOf(testing::SizeIs(8), testing::Not(testing::Contains("SkillBook_WhiteMagic"))));
  EXPECT_EQ(books[1].size(), 12u);
}

TEST_F(Loot, ANewDayRollsOnlyTheChosenChapter) {
  loadOneOfEverything();
  const auto changesOn = [&](int day, int chapter) {
    // A full copy, since the call below changes prefs in place. A stands for the first chapter and
    // J for the second.
    const auto before = prefs;
    prefs.setInt("Day", day);
    prefs.setInt("DungeonChapter", chapter);
    MakeRewardItem_Step_1(catalog, prefs, random);
    const auto changed = [&](const char* key) { return prefs.getString(key) != before.getString(key); };
    return std::tuple(changed("InvRewardItem_1_A_0"), changed("InvRewardItem_1_J_0"), prefs.getInt("DayReward"));
  };
  // The first roll covers both chapters although only chapter 0 is chosen.
  EXPECT_EQ(changesOn(1, 0), std::tuple(true, true, 1));
  // Day 1 is already recorded in DayReward, so choosing another chapter does not roll again.
  EXPECT_EQ(changesOn(1, 1), std::tuple(false, false, 1));
  EXPECT_EQ(changesOn(2, 1), std::tuple(false, true, 2));
  // Chapter 2 rolls nothing and leaves DayReward at 2. Day 3 is thus still open, and the next call
  // can roll it for chapter 0.
  EXPECT_EQ(changesOn(3, 2), std::tuple(false, false, 2));
  EXPECT_EQ(changesOn(3, 0), std::tuple(true, false, 3));
}

TEST_F(Loot, WithoutACatalogThereAreNoRewards) {
  // Text without any content is a fault too, and it leaves the catalog empty for the roll below.
  EXPECT_NE(catalog.load(""), "");
  prefs.setInt("Day", 1);
  MakeRewardItem_Step_1(catalog, prefs, random);
  for (const char* key : {"InvRewardItem_1_A_0", "InvRewardMeterial_1_A_0", "InvRewardMeterial_4_J_5"}) {
    EXPECT_EQ(prefs.getString(key), "");
  }
}

}  // namespace
}  // namespace qv
