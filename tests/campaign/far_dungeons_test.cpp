// The dungeons past the story, fought by teams that are put in the store as long play would have left them.
#include <gtest/gtest.h>

#include "campaign/campaign.h"
#include "campaign/growth.h"
#include "data/keys.h"
#include "items/grants.h"
#include "items/item_manager_cntr.h"
#include "items/item_roll.h"
#include "lobby/inventory/item_upgrade.h"

namespace qv::campaign {
namespace {

constexpr int kFindsPerSlot = 20;

// Writes a far advanced save straight into the driver's store and fights from it. The order
// matters: master raises the princesses before seats picks the team, and choose sets the dungeon
// before equip rolls loot from it.
class FarDungeon : public testing::TestWithParam<Dungeon> {
 protected:
  Prefs& prefs() { return driver_.prefs(); }

  // The floor follows from the clears: floor 5 is chosen by storing 4. The multiplier falls back
  // to 1, so choosing a battle undoes the one used for loot.
  void choose(Dungeon dungeon, int floor, int multiplier = 1) {
    prefs().setString(keys::DungeonType, nameOf(dungeon));
    prefs().setInt(keys::DungeonChapter, 1);
    prefs().setInt(keys::clearCount(dungeon), floor - 1);
    prefs().setInt(keys::Multy_Count, multiplier);
  }

  void master(PrincessType type) {
    GetPrincess(prefs(), type);
    Princess her = Princess::getStat_Princess(prefs(), type);
    // Set before the loop asks how many points are left. Each turn then spends one, on what
    // nextAttribute picks for her stats so far.
    her.LV = MaxPrincessLevel;
    while (her.getPrincessLeftStat() > 0) ++*her.attribute(nextAttribute(her));
    std::fill_n(her.Skill_Level.begin(), kSkillSlots, MaxSkillLevel - 1);
    her.SavePrincessStat(prefs());
  }

  // The drawn entry is used without a check, so the catalog must hold an Artifact of this kind;
  // equip skips the slots whose kind is None.
  std::string find(ItemKind kind, Dungeon source) {
    const Item* entry =
        ItemCatalog::draw(Item_Manager_Cntr::in(driver_.scene()).catalog().HS_ItemList, driver_.random(),
                          [&](const Item& item) { return item.Class == Grade::Artifact && item.Type1 == kind; });
    Item item = rollItem(*entry, RollRange::of(prefs(), source), driver_.random());
    // Takes all upgrades at once: an item with 5 to give becomes level 5 with 0 left, and its
    // value is five times the gain of one.
    item.UpgradeLevel = std::exchange(item.UpgradeCanCount, 0);
    item.UpgradeValue = upgradeGain(item) * static_cast<float>(item.UpgradeLevel);
    return item.GetItemInfoByString();
  }

  // In each slot the best of a few finds, with all its upgrades.
  void equip(PrincessType type, Dungeon source) {
    const auto prowessNow = [&] { return prowess(Princess::getAllStat(prefs(), type)); };
    // Slots go inside the rounds, so a find is weighed beside the gear gathered so far in the
    // others. It is put in the store first, as prowess is read from there, and the old record
    // returns if she got weaker; a tie keeps the find.
    for (int round = 0; round < kFindsPerSlot; ++round) {
      for (const EquipSlot slot : ItemSlotType) {
        if (kindWorn(type, slot) == ItemKind::None) continue;
        const std::string key = keys::equipment(type, slot), worn = prefs().getString(key);
        const float before = prowessNow();
        prefs().setString(key, find(kindWorn(type, slot), source));
        if (prowessNow() < before) prefs().setString(key, worn);
      }
    }
  }

  bool wins(int floor, TeamType team) {
    for (int attempt = 0; attempt < kMostTries; ++attempt) {
      // Chosen anew for each attempt, because equipping pointed the store at the source of the
      // loot and an earlier battle may have moved the clears.
      choose(GetParam(), floor);
      prefs().setString(keys::TeamType, nameOf(team));
      driver_.start("Battle");
      const Battle battle = fightBattle(driver_);
      fmt::print("{}\n", battle.line());
      if (battle.won) return true;
    }
    return false;
  }

  Driver driver_;
};

TEST_P(FarDungeon, ItsFirstAndLastFloorAreWonInTheLootOfTheFloorsBefore) {
  driver_.run("start Main\nset Chapter int 1\nset Day int 1000");
  for (const PrincessType type : PrincessTypes) master(type);
  const Seats wanted = seats(prefs());
  for (int number = 1; number <= kTeamSlots; ++number) {
    prefs().setString(keys::teamSlot(number), teamToken(*wanted[static_cast<size_t>(number - 1)]));
  }
  const DungeonRow& row = rowOf(GetParam());
  // Floor 1 is fought in loot from the dungeon before, the last floor in loot from this dungeon's
  // last floor but one. Gear stays on between the two.
  for (const auto& [floor, source] : {std::pair(1, *row.after), std::pair(row.floors, GetParam())}) {
    choose(source, rowOf(source).floors - 1, Max_Multy_Count);
    for (const PrincessType type : PrincessTypes) equip(type, source);
    for (const TeamType team : allOf<TeamType>()) EXPECT_TRUE(wins(floor, team)) << floor << nameOf(team);
  }
  EXPECT_EQ(driver_.missingCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Balance, FarDungeon, testing::ValuesIn(BossTypes_Chapter_2.subspan(3)),
                         [](const auto& each) { return nameOf(each.param); });

}  // namespace
}  // namespace qv::campaign
