#include "battle/forces.h"

#include <algorithm>

#include "tables/enemy_manager_cntr.h"

namespace qv {

bool Forces::planWaves() {
  Enemy_Manager_Cntr& enemies = Enemy_Manager_Cntr::in(owner_.scene());
  const std::vector<Wave> floor = wavesOf(enemies.GetFloorEnemyList());
  const int floors = battle_.sortie.dungeon == Dungeon::UNLIMITED ? 1 : battle_.sortie.multiplier;
  for (int n = 0; n < floors; ++n) waves_.insert(waves_.end(), floor.begin(), floor.end());
  battle_.TotalWaveCount = static_cast<int>(waves_.size());
  const auto isKnown = [&](const std::string& code) { return enemies.MakeEnemyClass(code) != nullptr; };
  return battle_.Wave < battle_.TotalWaveCount &&
         std::ranges::all_of(floor, [&](const Wave& wave) { return std::ranges::all_of(wave, isKnown); });
}

// The units come next.
void Forces::SetBattlePrincess() {}
void Forces::SetBattleEnemy() {}
void Forces::musterPrincesses() {}
void Forces::musterEnemies() {}
void Forces::standBy() {}
bool Forces::facesBoss() const { return false; }
void Forces::CheckEnemyBabyCount() {}
void Forces::StaminaRegen_Princess() {}
void Forces::StaminaRegen_Enemy() {}
void Forces::SetStoryPrincess(const StoryCast&) {}
void Forces::SetStoryEnemy(const StoryCast&) {}

}  // namespace qv
