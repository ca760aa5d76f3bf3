#include "campaign/campaign.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/item.h"
#include "data/keys.h"
#include "data/princess.h"

namespace qv::campaign {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

TEST(Campaign, TheFirstDungeonIsKindEvenToASlowHand) {
  for (const uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    Driver driver({.seed = seed});
    Ledger ledger;
    ASSERT_TRUE(play(driver, {.chapter = 1, .day = 6, .reaction = kSlowReaction}, ledger));
    EXPECT_EQ(tally(ledger).floors, 5);
    EXPECT_EQ(tally(ledger).losses, 0);
    EXPECT_GT(ledger.back().wear, 0.05f) << "the first boss should leave a mark";
  }
}

TEST(Campaign, ShePlaysIntoTheSecondDungeonAndUsesHerWinnings) {
  Driver driver;
  Ledger ledger;
  // In two sittings, as a save made by one run is taken up by the next.
  ASSERT_TRUE(play(driver, {.chapter = 1, .day = 12}, ledger));
  ASSERT_TRUE(play(driver, {.chapter = 1, .day = 41}, ledger));
  EXPECT_EQ(driver.missingCount(), 0);

  const Prefs& prefs = driver.prefs();
  EXPECT_EQ(prefs.getInt(keys::Day), 41);
  EXPECT_EQ(ledger.back().dungeon, Dungeon::B);
  EXPECT_EQ(roster(prefs).size(), 6);
  EXPECT_THAT(tally(ledger).usualSeconds, AllOf(Ge(30), Le(150)));
  EXPECT_LE(tally(ledger).losses, 4);

  int worn = 0, upgrades = 0, skillUps = 0;
  for (const PrincessType type : roster(prefs)) {
    const Princess stored = Princess::getStat_Princess(prefs, type);
    EXPECT_GT(stored.STR, 0);
    for (const int level : stored.Skill_Level) skillUps += level;
    for (const EquipSlot slot : ItemSlotType) {
      const Item item = Item::stored(prefs, keys::equipment(type, slot));
      worn += !item.Code.empty();
      upgrades += item.UpgradeLevel;
    }
  }
  EXPECT_GT(worn, 20);
  EXPECT_GT(upgrades, 0);
  EXPECT_GT(skillUps, 5);
}

TEST(Campaign, WhoNeverEquipsOrSpendsIsStoppedBeforeTheFourthDungeon) {
  Driver driver;
  Ledger ledger;
  Plan plan{.chapter = 1, .neglectful = true};
  plan.onBattle = [](const Battle& battle) {
    if (battle.dungeon >= Dungeon::D) throw Failure("she has come through");
  };
  EXPECT_FALSE(play(driver, plan, ledger));
}

TEST(Ledger, TriesEndWhenAFloorIsFirstClearedByBothTeams) {
  const auto battle = [](int floor, TeamType team, bool won, float seconds = 0) {
    return Battle{.dungeon = Dungeon::J, .floor = floor, .team = team, .won = won, .seconds = seconds};
  };
  using enum TeamType;
  const Tally sum = tally({battle(1, A, true, 10), battle(1, B, false, 99), battle(1, A, false, 99),
                           battle(1, A, true, 20), battle(1, B, true, 50), battle(2, A, true, 30), battle(2, B, false),
                           battle(1, A, false), battle(1, A, true, 40)});
  EXPECT_EQ(sum.floors, 1);
  EXPECT_EQ(sum.losses, 4);
  EXPECT_EQ(sum.mostTries, 3);
  EXPECT_EQ(sum.usualSeconds, 30);
}

}  // namespace
}  // namespace qv::campaign
