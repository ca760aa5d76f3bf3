// What the drops and the set windows count on in the baked item catalog.
#include "items/catalog.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "bake/bake.h"
#include "data/common.h"
#include "engine/core/files.h"
#include "engine/core/words.h"
#include "engine/gfx/art.h"
#include "playtest/headless_device.h"

namespace qv {
namespace {

constexpr int kPieceRows = 12;    // of the smaller set window
constexpr int kLastFullSet = 43;  // the sets after it have bonuses for two and three pieces only

// load answers with an error text, which is empty on success. A failed load is recorded, but the
// catalog still comes back and the caller goes on with what it holds.
ItemCatalog catalogIn(std::string_view language) {
  ItemCatalog catalog;
  EXPECT_EQ(
      catalog.load(readFile(fmt::format("{}/XML/Item_{}.xml", playtest::bakedFolder().string(), language)).value()), "")
      << language;
  return catalog;
}

// The items are copied because the callers pass a temporary catalog: pointers into it would dangle
// by the time the list is walked.
std::vector<Item> entriesOf(const ItemCatalog& catalog) {
  std::vector<Item> entries;
  for (const auto* table : {&catalog.HS_ItemList, &catalog.HS_MaterialList, &catalog.HS_SkillBookList}) {
    for (const auto& [code, item] : *table) entries.push_back(item);
  }
  return entries;
}

TEST(Catalog, EveryLanguageLoadsWholeWithDistinctNamesThatSurviveTheStore) {
  const size_t count = entriesOf(catalogIn("EN")).size();
  for (const char* language : kLanguageColumns) {
    std::set<std::string> names;
    // Gear, materials and books share one set of names, so a ring and a stone may not be called
    // the same either. Reading the stored record back has to give an equal item, and a fresh entry
    // is stored as unlocked and new.
    for (const Item& item : entriesOf(catalogIn(language))) {
      EXPECT_TRUE(names.insert(item.Name).second) << item.Name;
      EXPECT_EQ(Item::fromRecord(item.GetItemInfoByString()), item) << item.Code;
      EXPECT_TRUE(contains(item.GetItemInfoByString(), "|Lock_YN:N|New_YN:Y|")) << item.Code;
    }
    EXPECT_EQ(names.size(), count) << language;
  }
}

// The last set of each grade: seven of each up to Epic, six Legend ones, and twelve Artifacts.
Grade gradeOfSet(int setNo) {
  // The position of the first entry that is not below setNo is the grade: set 30 passes 7, 14, 21
  // and 28 and stops at 34, position 4, which is Legend. A number past 46 would give 6, beyond the
  // list, so the tests ask for real sets.
  constexpr int kLastSets[] = {7, 14, 21, 28, 34, 46};
  const auto grade = std::ranges::find_if(kLastSets, [&](int last) { return setNo <= last; }) - std::begin(kLastSets);
  return static_cast<Grade>(grade);
}

TEST(Catalog, CodesAndGradesFollowTheSetNumber) {
  const ItemCatalog catalog = catalogIn("EN");
  for (const auto& [code, item] : catalog.HS_ItemList) {
    EXPECT_EQ(code, fmt::format("Set{:02}{}", item.SetNo, rowOf(item.Type1).suffix));
    EXPECT_EQ(item.Class, gradeOfSet(item.SetNo)) << code;
  }
  for (int set = 1; set <= SetCount; ++set) {
    // at throws on an unknown code, so a set without its material ends the test here.
    const Item& stone = catalog.HS_MaterialList.at(fmt::format("Set{:02}_material", set));
    EXPECT_EQ(std::tuple(stone.SetNo, stone.Type1, stone.Class), std::tuple(set, ItemKind::Material, gradeOfSet(set)));
    EXPECT_EQ(catalog.gradeOfSet(set), gradeOfSet(set)) << set;
  }
  // The numbers just outside 1 to SetCount are answered with Normal, not with an error.
  EXPECT_EQ(std::tuple(catalog.gradeOfSet(0), catalog.gradeOfSet(SetCount + 1)),
            std::tuple(Grade::Normal, Grade::Normal));
  for (const PrincessType type : PrincessTypes) {
    EXPECT_EQ(catalog.HS_SkillBookList.at(skillBookCode(type)).Type1, ItemKind::SkillBook);
  }
}

TEST(Catalog, EverySetFitsItsWindowAndCanEarnAllItsBonuses) {
  std::map<int, std::set<ItemKind>> kindsOfSet;
  const ItemCatalog catalog = catalogIn("EN");
  for (const auto& [code, item] : catalog.HS_ItemList) kindsOfSet[item.SetNo].insert(item.Type1);
  for (int set = 1; set <= SetCount; ++set) {
    SCOPED_TRACE(set);
    // A set without any items gets an empty entry here and then fails on its armour count.
    const std::set<ItemKind>& kinds = kindsOfSet[set];
    const auto armour = std::ranges::count_if(kinds, isArmour);
    ptrdiff_t mostWorn = 0;
    // The princess who can wear most of the set decides. For each one the slots whose kind the set
    // contains are counted, and the best count must reach 5, or 3 from set 44 on. Two slots that
    // take the same kind both count.
    for (const PrincessType type : PrincessTypes) {
      const auto filled = [&](EquipSlot slot) { return kinds.contains(kindWorn(type, slot)); };
      mostWorn = std::max(mostWorn, std::ranges::count_if(ItemSlotType, filled));
    }
    EXPECT_LE(std::ssize(kinds), kPieceRows);
    EXPECT_TRUE(set <= kLastFullSet ? armour >= 4 : armour == 2) << armour;
    EXPECT_GE(mostWorn, set <= kLastFullSet ? 5 : 3);
  }
}

TEST(Catalog, EveryGradeOffersExactlyTheKindsThatCanBeWorn) {
  std::set<ItemKind> wearable;
  for (const PrincessType type : PrincessTypes) {
    for (const EquipSlot slot : ItemSlotType) wearable.insert(kindWorn(type, slot));
  }
  // None marks a slot that a princess has no item for, so it is no kind to look for. The
  // comparison below then works both ways: a grade that lacks a kind would leave some slot with
  // nothing to find, and a kind outside the list could be worn by nobody.
  wearable.erase(ItemKind::None);
  EnumArray<Grade, std::set<ItemKind>> offered;
  const ItemCatalog catalog = catalogIn("EN");
  for (const auto& [code, item] : catalog.HS_ItemList) offered[item.Class.value()].insert(item.Type1);
  for (const Grade grade : allOf<Grade>()) EXPECT_EQ(offered[grade], wearable) << nameOf(grade);
}

TEST(Catalog, EveryEntryAndBoxHasAnIcon) {
  std::vector<Item> items = entriesOf(catalogIn("EN"));
  // Boxes are not in the catalog's tables, so one for each grade is made from its record.
  for (const Grade grade : allOf<Grade>()) items.push_back(Item::fromRecord(boxRecord(grade)));
  ArtLibrary art(playtest::bakedFolder().string());
  for (const Item& item : items) EXPECT_TRUE(art.sprite(item.spritePath())) << item.spritePath();
}

TEST(Catalog, TheBakeRefusesTextsThatWouldBreakAStoredItem) {
  // Bakes a catalog of one item in a temporary folder. Just the JP description varies, so a fault
  // in a single column, and not the first, has to be enough for a refusal.
  const auto planWith = [](std::string_view description) {
    const TemporaryFolder content;
    writeFile(content.path() / "items/catalog.xml", fmt::format(R"(<catalog><item Code="Set01_ring">
        <name KO="a" EN="a" JP="a" CH1="a" CH2="a"/><desc KO="a" EN="a" JP="{}" CH1="a" CH2="a"/></item></catalog>)",
                                                                description));
    bake::Plan plan(content.path(), content.path() / "baked");
    bake::planItems(plan);
  };
  // The good text shows that this small catalog bakes at all, so a throw in the next line comes
  // from the text that was put in.
  EXPECT_NO_THROW(planWith("fine"));
  for (const char* bad : {"a:b", "a|b", "a^b", "a*b", ""}) EXPECT_THROW(planWith(bad), bake::ContentError) << bad;
}

}  // namespace
}  // namespace qv
