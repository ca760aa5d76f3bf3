#include "units/enemy/enemy_team_control_manager_cntr.h"

#include <algorithm>

#include "shell/camera_cntr.h"
#include "units/enemy/enemy_cntr.h"

namespace qv {
namespace {

constexpr float kElbowRoom = 1.4f;
// Neighbours stand a little more than their drawings' reach apart where the field has room, and never closer than the
// tighter share. The last may reach a little past the edge of the picture, which lies 10.1 units out; a boss stands
// whole inside it, with room to sway back as it winds up, and where its wave needs more the camera steps back (up to
// kWidestView) rather than let anyone cover another.
constexpr float kShoulderRoom = 1.1f, kTightShoulderRoom = 0.75f, kFarEdge = 11.2f, kGivingWay = 0.4f;
constexpr float kBossRoom = 0.25f, kWidestView = 12.8f;

// How far apart their feet must be for no part of the one ahead to lie over a part of the one behind at the same
// height: a small one may stand under a great one's jutting head.
float between(const Enemy_Cntr& ahead, const Enemy_Cntr& behind) {
  float apart = 0;
  for (const Rect& front : ahead.shape) {
    for (const Rect& back : behind.shape) {
      if (front.min.y < back.max.y && back.min.y < front.max.y) apart = std::max(apart, front.max.x - back.min.x);
    }
  }
  return apart;
}

// How far its drawing reaches behind its feet.
float behindOf(const Enemy_Cntr& member) {
  float most = 0;
  for (const Rect& part : member.shape) most = std::max(most, part.max.x);
  return most;
}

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
    if (member && restingX(*member) != homeX(*member)) slideTo(*member, restingX(*member));
  }
}

void EnemyTeamControl_Manager_Cntr::settle() {
  LineUp::regroup();
  frame();
  regroup();
  for (Enemy_Cntr* member : enemies()) {
    if (!inLine(member->Enemy_Position)) continue;
    Vec2 at = member->object().worldPosition();
    at.x = restingX(*member);
    member->object().setWorldPosition(at);
  }
}

float EnemyTeamControl_Manager_Cntr::homeX(const Enemy_Cntr& member) const {
  return member.standsApart() ? standPoint(scene(), member.apartAt()).x : standX(member.Enemy_Position);
}

float EnemyTeamControl_Manager_Cntr::restingX(const Enemy_Cntr& member) const {
  const bool alone = std::ranges::all_of(everyone(), [&](const Unit* each) { return each == &member || each->dead(); });
  if (alone) {
    const bool backsAway = member.Enemy_Position == BattlePosition::Front && !member.standsApart();
    return homeX(member) + (backsAway ? kElbowRoom * member.bulk : 0);
  }
  // Packed as tightly as their drawings allow, and from the back each stands at its place where it can, so that a wide
  // one pulls its neighbours forward before it is pushed off the field; a boss comes forward of its place rather than
  // out of the picture.
  const std::vector<const Enemy_Cntr*> line = livingLine();
  const auto found = std::ranges::find(line, &member);
  if (found == line.end()) return homeX(member);
  const float widths = widthsOf(line);
  // Where there is no room the front gives way a little, towards the princesses.
  const bool boss = line.back()->isBoss();
  const float far = (boss ? bossEdge_ - kBossRoom : kFarEdge) - behindOf(*line.back());
  const float place = frontOf(line);
  const float front = place - std::clamp(widths - (far - place), 0.0f, kGivingWay);
  const float room = far - front;
  const float share = std::clamp(widths > 0 ? room / widths : kShoulderRoom, kTightShoulderRoom, kShoulderRoom);
  std::vector<float> packed(line.size());
  for (size_t n = 0; n < line.size(); ++n) {
    packed[n] = n == 0 ? front : packed[n - 1] + share * between(*line[n - 1], *line[n]);
  }
  float x = std::max(homeX(*line.back()), packed.back());
  if (boss) x = std::min(x, std::max(far, packed.back()));
  for (size_t n = line.size() - 1; line[n] != &member; --n) {
    x = std::max(packed[n - 1], std::min(homeX(*line[n - 1]), x - share * between(*line[n - 1], *line[n])));
  }
  return x;
}

// The living line from the front, and behind them all one who fights apart from it (the dragon), out of its place.
std::vector<const Enemy_Cntr*> EnemyTeamControl_Manager_Cntr::livingLine() const {
  std::vector<const Enemy_Cntr*> line;
  const Enemy_Cntr* apart = nullptr;
  for (const BattlePosition place : {BattlePosition::Front, BattlePosition::Middle, BattlePosition::Back}) {
    const auto* each = static_cast<const Enemy_Cntr*>(at(place));
    if (each && !each->dead() && each->standsApart()) apart = each;
    if (each && !each->dead() && !each->standsApart()) line.push_back(each);
  }
  if (apart) line.push_back(apart);
  return line;
}

// Those who share the wave of one who fights apart stand from the front.
float EnemyTeamControl_Manager_Cntr::frontOf(const std::vector<const Enemy_Cntr*>& line) const {
  return line.back()->standsApart() ? standX(BattlePosition::Front) : homeX(*line.front());
}

float EnemyTeamControl_Manager_Cntr::widthsOf(const std::vector<const Enemy_Cntr*>& line) {
  float widths = 0;
  for (size_t n = 1; n < line.size(); ++n) widths += between(*line[n - 1], *line[n]);
  return widths;
}

// A boss at the back of its wave, behind neighbours shoulder to shoulder from the front's place, may need more of the
// field than the picture shows: the camera steps back for that wave, and comes home for the next.
void EnemyTeamControl_Manager_Cntr::frame() {
  const std::vector<const Enemy_Cntr*> line = livingLine();
  float reach = 0;
  if (line.size() > 1 && line.back()->isBoss()) {
    reach = frontOf(line) + widthsOf(line) + behindOf(*line.back()) + kBossRoom;
  }
  bossEdge_ = Camera_Cntr::in(scene()).frameRight(std::min(reach, kWidestView));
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
