// Follows one battle frame by frame: its locks must come free and its fighters must get somewhere.
#pragma once

#include "battle/battle_manager_cntr.h"
#include "soak/trials.h"
#include "units/enemy/enemy_team_control_manager_cntr.h"
#include "units/princess/team_control_manager_cntr.h"

namespace qv::soak {

class BattleWatch {
 public:
  BattleWatch(Scene& scene, Tally& tally);
  // Throws Failure.
  void look(bool blowsMustTell);
  // Grows with each wave, and as its enemies weaken; 0 between waves.
  float headway() const;

 private:
  // Something that must not stay as it is for long. It counts the battle's own time, so a pause does not.
  struct Patience {
    const char* what;
    double seconds;
    double state = 0, since = 0;
  };
  void watch(Patience& patience, double state, bool counts);
  double health() const;

  Scene& scene_;
  Tally& tally_;
  Battle_Manager_Cntr& battle_;
  TeamControl_Manager_Cntr& team_;
  EnemyTeamControl_Manager_Cntr& enemies_;
  Object &result_, &dialogue_, &question_;
  std::string kind_;
  bool ended_ = false;
  Patience teamLock_{"the team's lock is held", 20}, enemyLock_{"the enemies' lock is held", 20};
  Patience standstill_{"nobody's health changes", 120}, ending_{"an ended battle shows no result", 30};
};

}  // namespace qv::soak
