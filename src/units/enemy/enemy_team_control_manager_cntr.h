// The enemies' line-up, and the lock that lets one of them attack at a time.
#pragma once

#include "units/line_up.h"

namespace qv {

class Enemy_Cntr;

class EnemyTeamControl_Manager_Cntr : public LineUp {
 public:
  int Selected_Enemy_No = 0;            // whom MoveRight and MoveLeft move
  int EnemyTeamAttack_No = 0;           // who holds the lock; 0 while it is free
  bool EnemyTeamEffect_Status = false;  // the holder's script is still running

  EnemyTeamControl_Manager_Cntr() : LineUp({"Enemy", "EnemyTeam", 3, false}) {}
  static void expose(Operations<EnemyTeamControl_Manager_Cntr>& ops);
  static EnemyTeamControl_Manager_Cntr& in(Scene& scene);

  Enemy_Cntr* enemy(int number) const;
  std::vector<Enemy_Cntr*> enemies() const;

  void regroup() override;
  // Where it comes to rest: at its place, unless a wide neighbour would cover it; one whose drawing juts out toward the
  // princesses (a boss, a Reflection with her weapon held out) stands back at the front, out of the princess's face,
  // and further when it is left alone.
  float restingX(const Enemy_Cntr& member) const;
  // Its place's point, or the dragon's own.
  float homeX(const Enemy_Cntr& member) const;
  // Puts everyone where they rest at once, as a wave appears, and frames the camera for them.
  void settle();
  // Two places back, and it flies back over the heads of those it passes, so that it covers none of them on the way.
  void knockBack(Enemy_Cntr& member);
  // How high its lunge or its shot rises to pass over the living who stand ahead of it: nothing from the front.
  float vaultAhead(const Enemy_Cntr& member) const;
  void CheckEnemyPosition() { regroup(); }
  void MoveRight() { stepBack(Selected_Enemy_No); }
  void MoveLeft() { stepForward(Selected_Enemy_No); }
  void ClickEnemy(std::string_view Position);
  void Attack();

  bool attacking() const { return EnemyTeamAttack_No != 0; }
  void takeLock(int number) { Selected_Enemy_No = EnemyTeamAttack_No = number; }
  // Frees the lock, whoever holds it.
  void InitAction();

 private:
  void changedPlaces(Unit& mover, BattlePosition from) override;
  void knockedBack(Enemy_Cntr& member, BattlePosition from);
  void hop(Enemy_Cntr& member, const std::vector<Enemy_Cntr*>& passed);
  float vaultOver(const Enemy_Cntr& member, const std::vector<Enemy_Cntr*>& passed) const;
  void vault(Enemy_Cntr& member, float rise, float seconds);
  std::vector<const Enemy_Cntr*> livingLine() const;
  float frontOf(const std::vector<const Enemy_Cntr*>& line) const;
  static float widthsOf(const std::vector<const Enemy_Cntr*>& line);
  void frame();

  float bossEdge_ = 10.1f;  // the right edge of the picture, as the camera frames this wave
  bool throwing_ = false;   // a knock-back flies in its own way
};

}  // namespace qv
