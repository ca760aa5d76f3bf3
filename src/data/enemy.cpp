/*
 * Scales a base record into the enemy of one battle. getStat_Enemy turns the sortie into a
 * Pressure, picks one of three growth functions by chapter and dungeon, and applies the factors to
 * a fresh Enemy, so whatever it does not set there keeps its default. The endless dungeon's own
 * rules then overwrite some stats, and the caps come last so that they bind whatever the steps
 * before produced.
 */
#include "data/enemy.h"

#include <cmath>

#include "data/arithmetic.h"
#include "data/common.h"
#include "engine/core/numbers.h"

namespace qv {
namespace {

using enum Stat;

constexpr Stat kUnscaled[] = {Total_Damage, Magic_Damage,  Critical_Percent, Critical_Damage,
                              Max_Behavior, Magic_Defence, Avoid_Percent,    Stun_Reg};
constexpr float kMostStaminaRegen[TotalChapterCount] = {20, 30};
constexpr int kMostSkillLevel = 20;
constexpr float kTargetDummyHealth = 1e9f;

// What makes an enemy stronger than its base record.
struct Pressure {
  float depth;  // the dungeon's tier, from 0
  float difficulty;
  float clears;
};

// Factors on the base record. The order of each sum is part of the rules, since floats round at every step.
struct Growth {
  float attack;
  float health;
  float defence;
  float healing;
  float extraStamina;  // added, not multiplied
  float extraExp;      // a share of the base, added to it
};

Growth storyGrowth(Pressure pressure) {
  const auto [depth, difficulty, clears] = pressure;
  const float progress = difficulty * 0.5f + clears * 0.03f;
  const float toughness = clears * 0.03f + difficulty + depth + 1;
  return {.attack = depth * 0.5f + progress + 1,
          .health = toughness,
          .defence = toughness,
          .healing = progress + depth + 1,
          .extraStamina = (progress + depth) * 0.5f,
          .extraExp = difficulty * 0.5f + depth};
}

// Difficulty and clears play no part. The first wave has depth 19, so attack grows 4.8 times and
// health 191 times. extraStamina stays 0, as applyEndlessRules sets the regeneration outright.
Growth endlessGrowth(Pressure pressure) {
  const float depth = pressure.depth;
  return {.attack = depth * 0.2f + 1,
          .health = depth * 10 + 1,
          .defence = depth * 10 + 1,
          .healing = depth + 1,
          .extraExp = depth * 0.2f};
}

// Here a step of difficulty weighs as much as 100 clears in toughness. At depth 19, difficulty 1
// and 100 clears, toughness is 100, so health grows 139 times and attack 12.5 times.
Growth secondChapterGrowth(Pressure pressure) {
  const auto [depth, difficulty, clears] = pressure;
  const float toughness = difficulty * 50 + clears * 0.5f;
  return {.attack = depth * 0.5f + (clears * 0.01f + difficulty) + 1,
          .health = depth + depth + toughness + 1,
          .defence = depth * 0.8f + toughness + 1,
          .healing = difficulty * 0.5f + clears * 0.05f + depth + 1,
          .extraStamina = (clears * 0.05f + difficulty + depth) * 0.5f,
          .extraExp = difficulty * 0.5f + depth};
}

// Must run after the scaling, whose values it replaces. A timed mode gives a target with fixed
// health and no stamina regeneration.
void applyEndlessRules(Stats& stats, int mode) {
  const bool timed = mode >= 1;
  stats[ST_Regen] = timed ? 0 : 20;
  stats[Start_Behavior] = timed ? 0 : 2;
  if (timed) stats[Max_HP] = kTargetDummyHealth;
}

void checkMaxStat(Enemy& enemy, int chapter) {
  capChances(enemy.stats);
  capStat(enemy.stats, ST_Regen, kMostStaminaRegen[chapter]);
  enemy.Skill_Level = std::min(enemy.Skill_Level, kMostSkillLevel);
}

}  // namespace

Enemy Enemy::getStat_Enemy(const Enemy& base, const Sortie& sortie, int wave) {
  Enemy enemy{.Type_1 = base.Type_1, .Name = base.Name};
  // The chapter indexes kMostStaminaRegen in checkMaxStat, so one out of range ends here, with
  // only the type and name filled in.
  if (sortie.chapter < 0 || sortie.chapter >= TotalChapterCount) return enemy;

  const bool secondChapter = sortie.chapter == 1;
  const bool endless = sortie.dungeon == Dungeon::UNLIMITED;
  // Wave 3 of the endless dungeon gives tier 23, and so depth 22. A sortie without a dungeon has
  // tier 0.
  const int tier = sortie.dungeon ? rowOf(*sortie.dungeon).tier + (endless ? wave : 0) : 0;
  const auto firstChapterGrowth = endless ? endlessGrowth : storyGrowth;
  // The page of the map decides first: on the second, neither endlessGrowth nor applyEndlessRules
  // is used, whatever the dungeon.
  const auto growthOf = secondChapter ? secondChapterGrowth : firstChapterGrowth;
  const Growth growth = growthOf(
      {static_cast<float>(tier - 1), static_cast<float>(sortie.difficulty), static_cast<float>(sortie.clearCount)});

  Stats& stats = enemy.stats;
  for (const Stat stat : kUnscaled) stats[stat] = base.stats[stat];
  stats[Physics_Damage] = base.stats[Physics_Damage] * growth.attack;
  stats[Max_HP] = base.stats[Max_HP] * growth.health;
  stats[Physics_Defence] = base.stats[Physics_Defence] * growth.defence;
  stats[HP_Regen] = base.stats[HP_Regen] * growth.healing;
  stats[ST_Regen] = base.stats[ST_Regen] + growth.extraStamina;
  stats[Start_Behavior] = static_cast<float>(Common::getEnemyBehaviorCountByDungeonType(sortie));
  // Chapter 1 takes a tenth of the unscaled attack, chapter 2 a tenth of the scaled one, so
  // Physics_Damage must be set before this. A base of 200 grown 12.5 times gives 20 or 250.
  stats[Blood_Damage] = stats[Bleeding_Damage] = (secondChapter ? stats : base.stats)[Physics_Damage] * 0.1f;
  if (endless && !secondChapter) applyEndlessRules(stats, sortie.mode);

  // Tiers of chapter 2 run to 250, so they count by tens, rounded up: tier 90 adds 9 levels.
  const int skillTier = secondChapter ? toInt(std::ceil(static_cast<float>(tier) * 0.1f)) : tier;
  enemy.EXP = base.EXP + growth.extraExp * base.EXP;
  enemy.Level = base.Level;
  // Added in 64 bits, so that a huge base level cannot overflow before it is narrowed and capped.
  enemy.Skill_Level = saturated(int64_t{base.Skill_Level} + sortie.difficulty + skillTier);
  checkMaxStat(enemy, sortie.chapter);
  return enemy;
}

}  // namespace qv
