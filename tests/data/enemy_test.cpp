/*
 * Checks how a base enemy is scaled for a sortie and a wave, and how the sortie itself is read
 * back from the store. The scaling cases pass the sortie in directly and need no stored values,
 * while the last test goes through the prefs.
 */
#include "data/enemy.h"

#include "data/rules_fixture.h"

namespace qv {
namespace {

using enum Stat;
using EnemyScaling = RulesTest;

// Round figures let the expected numbers be read as percentages of the base. Start_Behavior and
// Blood_Damage are left unset, so what the cases expect of them comes from the scaling alone.
Enemy base() {
  Enemy enemy{.EXP = 100, .Skill_Level = 1};
  for (const Stat stat : {Physics_Damage, Max_HP, Physics_Defence, HP_Regen, Avoid_Percent}) enemy.stats[stat] = 100;
  enemy.stats[ST_Regen] = 10;
  return enemy;
}

TEST_F(EnemyScaling, FollowsTheFormulaOfItsChapter) {
  struct Case {
    Sortie sortie;
    int wave;
    std::array<float, 8> stats;  // in the order of kShown, then experience
    int skillLevel;
  };
  // The last number of a case is read as experience, so a stat added here needs a longer array and
  // one more number in each row.
  constexpr Stat kShown[] = {Physics_Damage, Max_HP, Physics_Defence, HP_Regen, ST_Regen, Start_Behavior, Blood_Damage};
  // The first two UNLIMITED rows differ only in their wave: by wave 6 damage has grown from 480 to
  // 600. Mode 3 sets Max_HP to 1e9 and takes away ST_Regen and Start_Behavior.
  const Case cases[] = {
      {{Dungeon::A}, 3, {100, 100, 100, 100, 10, 0, 10, 100}, 2},
      {{Dungeon::C, 0, 2, 10}, 0, {330, 530, 530, 430, 11.65f, 1, 10, 400}, 6},
      {{Dungeon::Z, 0, 5, 1000}, 0, {3800, 4500, 4500, 4250, 20, 3, 10, 1250}, 16},
      {{Dungeon::K, 1, 1, 4}, 0, {1154, 9100, 6820, 2070, 20.1f, 0, 115.4f, 2050}, 4},
      {{Dungeon::S, 1}, 0, {12550, 49900, 20020, 25000, 30, 1, 1255, 25000}, 20},
      {{Dungeon::UNLIMITED}, 0, {480, 19100, 19100, 2000, 20, 2, 10, 480}, 20},
      {{Dungeon::UNLIMITED}, 6, {600, 25100, 25100, 2600, 20, 2, 10, 600}, 20},
      {{.dungeon = Dungeon::UNLIMITED, .mode = 3}, 0, {480, 1e9f, 19100, 2000, 0, 0, 10, 480}, 20},
      {{}, 0, {50, 0, 0, 0, 9.5f, 1, 10, 0}, 1},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(&each - cases);
    const Enemy enemy = Enemy::getStat_Enemy(base(), each.sortie, each.wave);
    for (size_t at = 0; at < std::size(kShown); ++at) {
      EXPECT_FLOAT_EQ(enemy.stats[kShown[at]], each.stats[at]) << nameOf(kShown[at]);
    }
    EXPECT_FLOAT_EQ(enemy.EXP, each.stats.back());
    EXPECT_EQ(enemy.Skill_Level, each.skillLevel);
    // The base has 100, so this is a cap, and it holds even for a sortie without a dungeon.
    EXPECT_EQ(enemy.stats[Avoid_Percent], 85);
  }
  EXPECT_EQ(Enemy::getStat_Enemy(base(), {Dungeon::A, 2}, 0).stats, Stats{}) << "no such chapter";
}

TEST_F(EnemyScaling, TheStoredSortieIgnoresAStrayModeAndANegativeCount) {
  prefs.setString("DungeonType", "K");
  prefs.setInt("DungeonDifficulty_K", 4);
  prefs.setInt("DungeonClearCount_K", -3);
  // The mode counts for UNLIMITED only: K reads it as 0, and the same stored 2 shows up once the
  // type changes.
  prefs.setInt("Rank_Dungeon_Mode", 2);
  const Sortie sortie = Sortie::stored(prefs);
  EXPECT_EQ(std::tuple(sortie.difficulty, sortie.clearCount, sortie.mode), std::tuple(4, 0, 0));
  prefs.setString("DungeonType", "UNLIMITED");
  EXPECT_EQ(Sortie::stored(prefs).mode, 2);
  // Dungeon names are matched by case, so a small k names none.
  prefs.setString("DungeonType", "k");
  EXPECT_FALSE(Sortie::stored(prefs).dungeon);
}

}  // namespace
}  // namespace qv
