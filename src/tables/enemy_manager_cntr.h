// The battle's source of enemies: which floor is fought, and how strong each enemy on it is.
#pragma once

#include <optional>

#include "engine/engine.h"
#include "tables/enemy_table.h"

namespace qv {

class Enemy_Manager_Cntr : public Component {
 public:
  static Enemy_Manager_Cntr& in(Scene& scene) { return scene["Enemy_Manager"].require<Enemy_Manager_Cntr>(); }
  static void expose(Operations<Enemy_Manager_Cntr>& ops);

  // The floor that the store names (see wavesOf), or "". One drawn at random stays the same for the whole battle.
  std::string GetFloorEnemyList();

  // The base record; null for an unknown code.
  const Enemy* MakeEnemyClass(std::string_view code) const { return LoadEnemyXML().MakeEnemyClass(code); }
  // The record of an enemy that spawns now, in that wave (from 0). Throws Missing for an unknown code.
  Enemy getStat_Enemy(std::string_view code, int wave) const;

 private:
  void onCreate() override { LoadEnemyXML(); }
  const EnemyTable& LoadEnemyXML() const;

  std::optional<uint64_t> floorSeed_;
};

}  // namespace qv
