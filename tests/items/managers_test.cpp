// The data, item and enemy managers together in a scene.
#include "data/data_manager_cntr.h"
#include "items/item_manager_cntr.h"
#include "support/sandbox.h"
#include "tables/enemy_manager_cntr.h"
#include "tables/floors.h"

namespace qv {
namespace {

// The two objects are kept as separate strings so that a test can join them in either order, which
// is the order of creation.
constexpr const char* kData = "<object name='Data_Manager' script='Data_Manager_Cntr'/>";
constexpr const char* kItems = "<object name='Item_Manager' script='Item_Manager_Cntr'/>";

class Managers : public test::Sandbox {
 protected:
  // Gives each test its own copy of the baked content, which it may change or delete without
  // touching the shared folder. It has to be in place before a scene is opened, as the managers
  // read it when they start.
  Managers() {
    for (const char* folder : {"XML", "Story"}) {
      std::filesystem::copy(
          playtest::bakedFolder() / folder, baked_.path() / folder,
          std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
    }
  }

  // The first reward is named as the catalog of that language names it.
  bool rewardIsIn(const std::string& language) {
    ItemCatalog catalog;
    EXPECT_EQ(catalog.load(driver_.game().resources().text("XML/Item_" + language)), "");
    const Item reward = Item::stored(prefs(), "InvRewardItem_1_A_0");
    // The name tells the languages apart, so finding the code is not enough. Without a stored
    // reward there is no match and the answer is false.
    const Item* entry = catalog.MakeItemByCode(reward.Code);
    return entry && entry->Name == reward.Name;
  }
};

TEST_F(Managers, AFirstStartFollowsTheDevicesLanguageInEitherCreationOrder) {
  // Each row is the device's locale, the language stored and the one announced to the device.
  // French has no catalog here and falls back to English.
  for (const auto& [locale, stored, announced] :
       {std::tuple{"ko", "KO", "ko"}, {"zh-TW", "CH2", "zh-TW"}, {"fr", "EN", "en-US"}}) {
    // Whichever manager is created first, the rewards must already be in the language that was
    // chosen.
    for (const std::string& objects : {std::string(kData) + kItems, std::string(kItems) + kData}) {
      driver_.device().locale = locale;
      // Clears what the previous round stored, language included, so that each round is a first
      // start. It has to come before open, which runs the start.
      prefs().eraseAll();
      open(objects);
      EXPECT_EQ(prefs().getString("Lang"), stored);
      EXPECT_EQ(driver_.device().settings.localization, announced);
      EXPECT_TRUE(rewardIsIn(stored)) << locale << objects;
      run("expect pref InvBatchPrincess_Battle_4 ~ Type2:C\nexpect pref DayReward = 1\nexpect missing = 0");
    }
  }
}

TEST_F(Managers, DamagedValuesDoNotStopTheStartAndCanBeRepaired) {
  prefs().setString("Princess_A", "LV:abc");
  // The stored language becomes part of a file name. A value that is none of the known languages
  // must not be used for that, and the English catalog is read instead.
  prefs().setString("Lang", "../Enemy");
  open(std::string(kData) + kItems);
  EXPECT_TRUE(rewardIsIn("EN"));
  // The start leaves the unreadable record as it is; only the repair asked for by name replaces
  // it. The grade in lower case puts no box into the first slot, so the Rare one lands there, yet
  // the call still counts as taken.
  run(R"(expect pref Princess_A = LV:abc
      send Item_Manager BugFixPrincess A
      expect pref Princess_A ~ Class:BigSword|LV:1|
      send Item_Manager GetItemBox epic
      send Item_Manager GetItemBox Rare
      expect pref Inv_1 ~ Box_3
      expect missing = 0)");
}

TEST_F(Managers, AnAbsentCatalogIsReportedAndGivesNoItems) {
  std::filesystem::remove(baked_.path() / "XML/Item_EN.xml");
  open(std::string(kData) + kItems);
  EXPECT_FALSE(Item_Manager_Cntr::in(scene()).MakeItemByClass(Grade::Normal));
  // The gap is counted, but the start runs to its end: the day is recorded and the first princess
  // is granted.
  run("expect missing > 0\nexpect pref DayReward = 1\nexpect pref Princess_A_Have_YN = Y");
}

TEST_F(Managers, ABattleKeepsTheFloorItDrew) {
  open("<object name='Enemy_Manager' script='Enemy_Manager_Cntr'/>");
  Enemy_Manager_Cntr& enemies = Enemy_Manager_Cntr::in(scene());
  Prefs& prefs = driver_.prefs();
  // No dungeon has been chosen yet, which gives an empty list rather than an error.
  EXPECT_EQ(enemies.GetFloorEnemyList(), "");

  prefs.setString("DungeonType", "A");
  // A count below zero still leads to a valid floor.
  prefs.setInt("DungeonClearCount_A", -4);
  EXPECT_EQ(enemies.GetFloorEnemyList(), "A*B*C");
  prefs.setInt("DungeonClearCount_A", 50);
  const std::string drawn = enemies.GetFloorEnemyList();
  // Asking again for the same dungeon and count must return the first draw; a fresh draw for each
  // wave would sooner or later differ.
  for (int wave = 0; wave < 20; ++wave) EXPECT_EQ(enemies.GetFloorEnemyList(), drawn);
  EXPECT_FLOAT_EQ(enemies.getStat_Enemy("A", 0).stats[Stat::Max_HP], 1000)
      << "400 health, 3% more for each of 50 clears";
  EXPECT_THROW(enemies.getStat_Enemy("Nobody", 0), Missing);

  prefs.setString("DungeonType", "J");
  EXPECT_EQ(enemies.GetFloorEnemyList(), "") << "no team is named";
  prefs.setString("TeamType", "B");
  // J has no stored clears, so its list is that of count 0.
  EXPECT_EQ(enemies.GetFloorEnemyList(), FloorEnemyList(Dungeon::J, TeamType::B, 0));
}

}  // namespace
}  // namespace qv
