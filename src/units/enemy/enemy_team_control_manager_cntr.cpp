#include "units/enemy/enemy_team_control_manager_cntr.h"

#include <algorithm>

#include "units/enemy/enemy_cntr.h"

namespace qv {
namespace {

constexpr float kElbowRoom = 1.4f;

}  // namespace

void EnemyTeamControl_Manager_Cntr::expose(Operations<EnemyTeamControl_Manager_Cntr>& ops) {
  using Self = EnemyTeamControl_Manager_Cntr;
  ops.add("CheckEnemyPosition", &Self::CheckEnemyPosition);
  ops.add("MoveRight", &Self::MoveRight);
  ops.add("MoveLeft", &Self::MoveLeft);
  ops.add("ClickEnemy", &Self::ClickEnemy);
  ops.add("Attack", &Self::Attack);
  ops.add("InitAction", &Self::InitAction);
}

EnemyTeamControl_Manager_Cntr& EnemyTeamControl_Manager_Cntr::in(Scene& scene) {
  return scene["EnemyTeamControl_Manager"].require<EnemyTeamControl_Manager_Cntr>();
}

Enemy_Cntr* EnemyTeamControl_Manager_Cntr::enemy(int number) const { return static_cast<Enemy_Cntr*>(unit(number)); }

std::vector<Enemy_Cntr*> EnemyTeamControl_Manager_Cntr::enemies() const {
  std::vector<Enemy_Cntr*> all;
  for (Unit* member : everyone()) all.push_back(static_cast<Enemy_Cntr*>(member));
  return all;
}

void EnemyTeamControl_Manager_Cntr::regroup() {
  LineUp::regroup();
  auto* front = static_cast<Enemy_Cntr*>(at(BattlePosition::Front));
  if (front && front->isBoss() && !front->isDragon()) slideTo(*front, restingX(*front));
}

float EnemyTeamControl_Manager_Cntr::restingX(const Enemy_Cntr& member) const {
  if (member.isDragon()) return standPoint(scene(), "Dragon").x;
  const bool alone = std::ranges::all_of(everyone(), [&](const Unit* each) { return each == &member || each->dead(); });
  const bool backsAway = alone && member.Enemy_Position == BattlePosition::Front;
  return standX(member.Enemy_Position) + (backsAway ? kElbowRoom * member.bulk : 0);
}

void EnemyTeamControl_Manager_Cntr::ClickEnemy(std::string_view Position) {
  for (const Enemy_Cntr* member : enemies()) {
    if (rowOf(member->Enemy_Position).name != Position) continue;
    Selected_Enemy_No = member->Enemy_No;
    return;
  }
}

void EnemyTeamControl_Manager_Cntr::Attack() {
  if (const Unit* selected = unit(Selected_Enemy_No)) selected->object().send("Attack");
}

void EnemyTeamControl_Manager_Cntr::InitAction() {
  EnemyTeamEffect_Status = false;
  EnemyTeamAttack_No = 0;
}

}  // namespace qv
