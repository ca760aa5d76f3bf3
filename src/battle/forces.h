// Puts both sides on the field, for the fight and for story scenes, and ticks them.
#pragma once

#include <span>
#include <vector>

#include "battle/battle_state.h"
#include "story/scenario.h"
#include "tables/floors.h"

namespace qv {

class Enemy_Cntr;
class Princess_Cntr;
class WarmUp;

class Forces {
 public:
  Forces(Component& owner, BattleState& battle) : owner_(owner), battle_(battle) {}

  void SetBattlePrincess(WarmUp& warmUp);
  // Reads the floor's waves. False if there is nothing that could be fought.
  bool planWaves();
  // From the current wave on: all of a floor, but only a stretch of the endless dungeon's five hundred.
  std::span<const Wave> comingWaves() const;
  void SetBattleEnemy();

  // Each finds the units of its side and resets their bars.
  void musterPrincesses();
  void musterEnemies();
  // No command, selection or lock is left on either side.
  void standBy();
  // None if the wave has none.
  Enemy_Cntr* boss() const;
  void CheckEnemyBabyCount();
  void cheer();

  void StaminaRegen_Princess();
  void StaminaRegen_Enemy();

  void SetStoryPrincess(const StoryCast& cast);
  void SetStoryEnemy(const StoryCast& cast);

 private:
  Object& place(const std::string& unit, std::string_view team, std::string_view point, std::string name);
  Princess_Cntr& placePrincess(PrincessType type, std::string_view point, std::string name);
  Enemy_Cntr& placeEnemy(const std::string& code, std::string_view point, std::string name);
  void hidePanels();
  void enlist(PrincessType type, BattlePosition position);
  void closeRanks();

  Component& owner_;
  BattleState& battle_;
  std::vector<Wave> waves_;
  std::vector<Handle<Princess_Cntr>> Princesses;
  std::vector<Handle<Enemy_Cntr>> Enemies;
};

}  // namespace qv
