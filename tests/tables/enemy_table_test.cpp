/*
 * Feeds small EnemyList documents to EnemyTable and checks both the records that come out and the
 * faults that stop a load. The tests build on one well-formed element and change it by text
 * replacement, so a bad case differs from a good record in one place. load answers with an empty
 * string or the text of the first fault, and records are then fetched by code from the same table.
 */
#include "tables/enemy_table.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Other tests replace pieces of this text literally, so its spacing and attribute order matter.
// For example, the piece "3" Skill spans the end of Level and the start of Skill_Level, which
// keeps Max_Behavior="3" untouched.
std::string entry(const std::string& code) {
  return R"(<any Code=")" + code + R"(" Physics_Damage="10" Magic_Damage="5" Critical_Percent="0" Critical_Damage="0"
      ST_Regen="9" Max_Behavior="3" Max_HP="80" Physics_Defence="0" Magic_Defence="0" Avoid_Percent="0" HP_Regen="0"
      Stun_Reg="0" EXP="12.5" Level="3" Skill_Level="0" Start_Behavior="7"
      Bands="49 1 1, 99 2 3 Hurt" StepsOn="" Temper="Patient" StepsBack="0"/>)";
}

TEST(EnemyTable, ReadsRecordsByExactCode) {
  EnemyTable table;
  ASSERT_EQ(table.load("<EnemyList>" + entry("A") + "</EnemyList>"), "");
  const Enemy& enemy = *table.MakeEnemyClass("A");
  // Total_Damage is no column of the entry: it is derived as physical 10 plus magic 5.
  EXPECT_EQ(enemy.stats[Stat::Total_Damage], 15);
  // The entry says 7, yet the record holds 0: this column is not taken over from the list.
  EXPECT_EQ(enemy.stats[Stat::Start_Behavior], 0);
  EXPECT_EQ(enemy.EXP, 12.5f);
  EXPECT_FALSE(table.MakeEnemyClass("a"));
  // Braced and Apart may be left out of an entry; that is no fault and leaves these empty.
  EXPECT_EQ(enemy.braced, std::nullopt);
  EXPECT_EQ(enemy.apart, "");
  const ActionRow& actions = enemy.actions;
  ASSERT_EQ(actions.bands.size(), 2u);
  // A band reaches up to and including its last roll, so 49 falls in the first and 50 in the
  // second. A roll of 100 lies past the last band and gets null.
  EXPECT_EQ(actions.bandOf(49), &actions.bands[0]);
  EXPECT_EQ(actions.bandOf(50), &actions.bands[1]);
  EXPECT_EQ(actions.bandOf(100), nullptr);
  EXPECT_EQ(std::tuple(actions.bands[1].skill, actions.bands[1].points, actions.bands[1].need),
            std::tuple("2", 3.0f, Need::Hurt));
}

TEST(EnemyTable, ReadsEveryColumnOfTheBands) {
  EnemyTable table;
  const std::string bands = R"(Bands="24 defensive_start 0 Front, 69 Attack 2.5 FoeNotStunned retested refund=1, 99 3 1"
      StepsOn="13" Temper="Guarded" StepsBack="1" Braced="Front" Apart="High_Perch")";
  ASSERT_EQ(table.load("<EnemyList>" +
                       replaceAll(entry("A"),
                                  R"(Bands="49 1 1, 99 2 3 Hurt" StepsOn="" Temper="Patient" StepsBack="0")", bands) +
                       "</EnemyList>"),
            "");
  const ActionRow& actions = table.MakeEnemyClass("A")->actions;
  ASSERT_EQ(actions.bands.size(), 3u);
  const Band& guard = actions.bands[0];
  // The skill written as defensive_start must equal kRaiseGuard. With no retested or refund
  // written, the band falls back to false and 0.
  EXPECT_EQ(std::tuple(guard.lastRoll, guard.skill, guard.points, guard.need, guard.retested, guard.refund),
            std::tuple(24, std::string(kRaiseGuard), 0.0f, Need::Front, false, 0.0f));
  const Band& attack = actions.bands[1];
  EXPECT_EQ(std::tuple(attack.lastRoll, attack.skill, attack.points, attack.need, attack.retested, attack.refund),
            std::tuple(69, std::string("Attack"), 2.5f, Need::FoeNotStunned, true, 1.0f));
  EXPECT_EQ(actions.bands[2].need, Need::Nothing);
  EXPECT_EQ(std::tuple(actions.stepsOn, actions.temper, actions.stepsBack),
            std::tuple(std::string("13"), ActionRow::Temper::Guarded, true));
  // The highest cost among the bands, here of 0, 2.5 and 1, wherever it stands in the row.
  EXPECT_EQ(actions.dearest(), 2.5f);
  EXPECT_EQ(table.MakeEnemyClass("A")->braced, BattlePosition::Front);
  EXPECT_EQ(table.MakeEnemyClass("A")->apart, "High_Perch");
}

TEST(EnemyTable, StopsAtTheFirstFaultAndSaysWhere) {
  // Each fault stands between a good A and a good C, hence "entry 2"; a comment node counts as an
  // entry too. Level refuses 3.0, and a missing column is reported as not a number. Last rolls
  // must rise from band to band and finish at exactly 99.
  const std::pair<std::string, const char*> cases[] = {
      {"<!-- note -->", "entry 2 is not an element"},
      {entry("A"), "entry 2: A comes twice"},
      {replaceAll(entry("B"), "\"3\" Skill", "\"3.0\" Skill"), "entry 2: Level is not a number"},
      {replaceAll(entry("B"), "Max_HP", "Health"), "entry 2: Max_HP is not a number"},
      {replaceAll(entry("B"), "49 1 1", "49 1"), "entry 2: Bands: band \"49 1\" is not \"last roll, skill, points\""},
      {replaceAll(entry("B"), "49 1 1", "49 1 x"),
       "entry 2: Bands: band \"49 1 x\" is not \"last roll, skill, points\""},
      {replaceAll(entry("B"), "99 2 3", "39 2 3"),
       "entry 2: Bands: band \"39 2 3 Hurt\" does not end after the one before"},
      {replaceAll(entry("B"), "99 2 3 Hurt", "98 2 3"), "entry 2: Bands: the last band does not end at 99"},
      {replaceAll(entry("B"), "99 2 3", "100 2 3"), "entry 2: Bands: band \"100 2 3 Hurt\" ends past 99"},
      {replaceAll(entry("B"), "99 2 3", "99 2 -3"),
       "entry 2: Bands: band \"99 2 -3 Hurt\" is not \"last roll, skill, points\""},
      {replaceAll(entry("B"), "Hurt", "Angry"), "entry 2: Bands: Angry is no need"},
      {replaceAll(entry("B"), "Bands", "Acts"), "entry 2: Bands: there are none"},
      {replaceAll(entry("B"), "Patient", "Hasty"), "entry 2: Temper: \"Hasty\" is no temper"},
      {replaceAll(entry("B"), "Temper", "Braced=\"Top\" Temper"), "entry 2: Braced: \"Top\" is no place"},
      {replaceAll(entry("B"), "Temper", "Apart=\"up high\" Temper"),
       "entry 2: Apart: \"up high\" is no stand point's name"},
  };
  for (const auto& [faulty, fault] : cases) {
    EnemyTable table;
    EXPECT_EQ(table.load("<EnemyList>" + entry("A") + faulty + entry("C") + "</EnemyList>"), fault);
    EXPECT_TRUE(table.MakeEnemyClass("A"));
    // Loading stops at the fault without undoing what came before: A stays, while C is not reached
    // although it is well formed.
    EXPECT_FALSE(table.MakeEnemyClass("B") || table.MakeEnemyClass("C"));
  }
  // Faults of the whole document, namely empty text, a wrong root and an unclosed root, leave no
  // record, not even the good A.
  for (const std::string& xml : {std::string(), "<Other>" + entry("A") + "</Other>", "<EnemyList>" + entry("A")}) {
    EnemyTable table;
    EXPECT_NE(table.load(xml), "");
    EXPECT_FALSE(table.MakeEnemyClass("A"));
  }
}

}  // namespace
}  // namespace qv
