#include "units/enemy/enemy_team_control_manager_cntr.h"

#include <algorithm>

#include "units/enemy/enemy_cntr.h"

namespace qv {
namespace {

constexpr float kElbowRoom = 1.4f;
// Neighbours stand their half-widths apart where the field has room, and never closer than the tighter share: no body
// fills its box. The last may reach a little past the edge of the picture, which lies 10.1 units out.
constexpr float kShoulderRoom = 1.0f, kTightShoulderRoom = 0.75f, kFarEdge = 11.0f;

float halfWidths(const Enemy_Cntr& one, const Enemy_Cntr& other) { return (one.breadth + other.breadth) / 2; }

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
  for (const BattlePosition place : {BattlePosition::Front, BattlePosition::Middle, BattlePosition::Back}) {
    auto* member = static_cast<Enemy_Cntr*>(at(place));
    if (member && !member->isDragon() && restingX(*member) != standX(place)) slideTo(*member, restingX(*member));
  }
}

void EnemyTeamControl_Manager_Cntr::settle() {
  regroup();
  for (Enemy_Cntr* member : enemies()) {
    if (member->isDragon() || !inLine(member->Enemy_Position)) continue;
    Vec2 at = member->object().worldPosition();
    at.x = restingX(*member);
    member->object().setWorldPosition(at);
  }
}

float EnemyTeamControl_Manager_Cntr::restingX(const Enemy_Cntr& member) const {
  if (member.isDragon()) return standPoint(scene(), "Dragon").x;
  const bool alone = std::ranges::all_of(everyone(), [&](const Unit* each) { return each == &member || each->dead(); });
  if (alone) {
    const bool backsAway = member.Enemy_Position == BattlePosition::Front;
    return standX(member.Enemy_Position) + (backsAway ? kElbowRoom * member.bulk : 0);
  }
  // The living line from the front: packed as tightly as their widths allow, and from the back each stands at its
  // place where it can, so that a wide one pulls its neighbours forward before it is pushed off the field.
  std::vector<const Enemy_Cntr*> line;
  for (const BattlePosition place : {BattlePosition::Front, BattlePosition::Middle, BattlePosition::Back}) {
    const auto* each = static_cast<const Enemy_Cntr*>(at(place));
    if (each && !each->dead()) line.push_back(each);
  }
  const auto found = std::ranges::find(line, &member);
  if (found == line.end()) return standX(member.Enemy_Position);
  const float front = standX(line.front()->Enemy_Position);
  float widths = 0;
  for (size_t n = 1; n < line.size(); ++n) widths += halfWidths(*line[n - 1], *line[n]);
  const float room = kFarEdge - front - line.back()->breadth / 2;
  const float share = std::clamp(widths > 0 ? room / widths : kShoulderRoom, kTightShoulderRoom, kShoulderRoom);
  const auto shoulderToShoulder = [&](const Enemy_Cntr& one, const Enemy_Cntr& other) {
    return share * halfWidths(one, other);
  };
  std::vector<float> packed(line.size());
  for (size_t n = 0; n < line.size(); ++n) {
    packed[n] = n == 0 ? front : packed[n - 1] + shoulderToShoulder(*line[n - 1], *line[n]);
  }
  float x = std::max(standX(line.back()->Enemy_Position), packed.back());
  for (size_t n = line.size() - 1; line[n] != &member; --n) {
    x = std::max(packed[n - 1],
                 std::min(standX(line[n - 1]->Enemy_Position), x - shoulderToShoulder(*line[n - 1], *line[n])));
  }
  return x;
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
