#include "tables/enemy_table.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

std::string entry(const std::string& code) {
  return R"(<any Code=")" + code + R"(" Physics_Damage="10" Magic_Damage="5" Critical_Percent="0" Critical_Damage="0"
      ST_Regen="9" Max_Behavior="3" Max_HP="80" Physics_Defence="0" Magic_Defence="0" Avoid_Percent="0" HP_Regen="0"
      Stun_Reg="0" EXP="12.5" Level="3" Skill_Level="0" Start_Behavior="7"/>)";
}

TEST(EnemyTable, ReadsRecordsByExactCode) {
  EnemyTable table;
  ASSERT_EQ(table.load("<EnemyList>" + entry("A") + "</EnemyList>"), "");
  const Enemy& enemy = *table.MakeEnemyClass("A");
  EXPECT_EQ(enemy.stats[Stat::Total_Damage], 15);
  EXPECT_EQ(enemy.stats[Stat::Start_Behavior], 0);
  EXPECT_EQ(enemy.EXP, 12.5f);
  EXPECT_FALSE(table.MakeEnemyClass("a"));
}

TEST(EnemyTable, StopsAtTheFirstFaultAndSaysWhere) {
  const std::pair<std::string, const char*> cases[] = {
      {"<!-- note -->", "entry 2 is not an element"},
      {entry("A"), "entry 2: A comes twice"},
      {replaceAll(entry("B"), "\"3\" Skill", "\"3.0\" Skill"), "entry 2: Level is not a number"},
      {replaceAll(entry("B"), "Max_HP", "Health"), "entry 2: Max_HP is not a number"},
  };
  for (const auto& [faulty, fault] : cases) {
    EnemyTable table;
    EXPECT_EQ(table.load("<EnemyList>" + entry("A") + faulty + entry("C") + "</EnemyList>"), fault);
    EXPECT_TRUE(table.MakeEnemyClass("A"));
    EXPECT_FALSE(table.MakeEnemyClass("B") || table.MakeEnemyClass("C"));
  }
  for (const std::string& xml : {std::string(), "<Other>" + entry("A") + "</Other>", "<EnemyList>" + entry("A")}) {
    EnemyTable table;
    EXPECT_NE(table.load(xml), "");
    EXPECT_FALSE(table.MakeEnemyClass("A"));
  }
}

}  // namespace
}  // namespace qv
