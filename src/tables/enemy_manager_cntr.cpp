/*
 * Answers the battle's questions about enemies by joining the stored sortie with the floor lists
 * and the enemy table.
 */
#include "tables/enemy_manager_cntr.h"

#include "data/keys.h"
#include "data/loaded_table.h"
#include "tables/floors.h"

namespace qv {

void Enemy_Manager_Cntr::expose(Operations<Enemy_Manager_Cntr>& ops) {
  ops.add("GetFloorEnemyList", &Enemy_Manager_Cntr::GetFloorEnemyList);
  ops.add("LoadEnemyXML", [](Enemy_Manager_Cntr& self) { self.LoadEnemyXML(); });
  ops.add("MakeEnemyClass", [](Enemy_Manager_Cntr& self, std::string_view code) { self.MakeEnemyClass(code); });
}

std::string Enemy_Manager_Cntr::GetFloorEnemyList() {
  const Sortie sortie = Sortie::stored(prefs());
  if (!sortie.dungeon) return "";
  // Chapter 0 has no list per team, so team A stands in there and the stored team may be missing.
  const auto team =
      rowOf(*sortie.dungeon).chapter == 0 ? TeamType::A : named<TeamType>(prefs().getString(keys::TeamType));
  if (!team) return "";
  if (!floorSeed_) floorSeed_ = random().next();
  // A fresh generator from the kept seed makes the same draw at each call. Drawing from random()
  // directly could change the floor within a battle.
  Random sameEveryTime(*floorSeed_);
  return FloorEnemyList(*sortie.dungeon, *team, chooseFloor(sortie, sameEveryTime));
}

Enemy Enemy_Manager_Cntr::getStat_Enemy(std::string_view code, int wave) const {
  const Enemy* base = MakeEnemyClass(code);
  if (!base) throw Missing(fmt::format("enemy {}", code));
  return Enemy::getStat_Enemy(*base, Sortie::stored(prefs()), wave);
}

const EnemyTable& Enemy_Manager_Cntr::LoadEnemyXML() const {
  return loadedTable<EnemyTable>(resources(), EnemyTable::kPath);
}

}  // namespace qv
