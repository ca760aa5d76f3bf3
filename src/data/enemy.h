// One enemy's stats: a base record of the enemy table, or that record scaled for the battle at hand.
#pragma once

#include <string>

#include "data/dungeons.h"
#include "data/enemy_actions.h"
#include "data/princess_types.h"
#include "data/stats.h"

namespace qv {

struct Enemy {
  std::string Code;  // only a base record has it
  std::string Type_1;
  std::string Name;
  Stats stats;
  float EXP = 0;
  int Level = 0;
  int Skill_Level = 0;
  ActionRow actions;
  std::optional<BattlePosition> braced;  // where it takes a blow without flinching, besides when it guards
  std::string apart;  // the stand point where it fights away from the line; empty for one that stands in it

  // `base` scaled by dungeon, difficulty and clear count, and in the endless dungeon by the wave (from 0); capped.
  [[nodiscard]] static Enemy getStat_Enemy(const Enemy& base, const Sortie& sortie, int wave);
};

}  // namespace qv
