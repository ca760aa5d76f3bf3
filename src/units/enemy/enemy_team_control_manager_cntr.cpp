#include "units/enemy/enemy_team_control_manager_cntr.h"

#include <algorithm>
#include <cmath>

#include "shell/camera_cntr.h"
#include "units/enemy/enemy_cntr.h"

namespace qv {
namespace {

constexpr float kElbowRoom = 1.4f;
// Neighbours stand a little more than their drawings' reach apart where the field has room, and never closer than the
// tighter share. The last may reach a little past the edge of the picture, which lies 10.1 units out; a boss stands
// whole inside it, with room to sway back as it winds up, and where its wave needs more the camera steps back (up to
// kWidestView) rather than let anyone cover another.
constexpr float kShoulderRoom = 1.1f, kTightShoulderRoom = 0.75f, kFarEdge = 11.2f, kGivingWay = 0.6f;
constexpr float kBossRoom = 0.25f, kWidestView = 13.1f;
// Breathing, a tail's wag and a bob carry an edge a little past its drawing at rest: neighbours keep this far apart
// first, before a great one's spare, and before anyone stands closer.
constexpr float kBreathingRoom = 0.15f;
// How far over its resting height a body reaches at the top of its tallest wind-up.
constexpr float kWindUpReach = 1.5f;
// A great body breathes, rears and flinches well past its drawing at rest: where the picture has room, its neighbours
// keep this much further off, and it this much more from the edge, before anyone stands wider apart.
constexpr float kGreatSpare = 0.6f, kBossSway = 0.35f;
// A knock-back throws its enemy up first and then back over the tallest of those it passes, who shy back from the blow
// a moment before they step forward under it; it clears them by a little, and flies no higher than the picture allows.
constexpr float kVaultSeconds = 0.55f, kLaunch = 0.08f, kMakingWay = 0.12f, kShying = 0.3f, kClosingUp = 0.4f;
constexpr float kVaultClearance = 1.15f, kVaultSpare = 0.2f, kRoomForBars = 0.8f;
// A hop past others, as a body changes places: up in a moment, and down over the last of the way to its new place.
constexpr float kHopSeconds = 1, kTakeOff = 0.1f, kLanding = 0.8f, kQuarterTurn = 1.5707964f, kSomeWay = 0.05f;

// How far apart their feet must be for no part of the one ahead to lie over a part of the one behind at the same
// height: a small one may stand under a great one's jutting head.
// With the one ahead lifted off the ground by `lift`.
float between(const Enemy_Cntr& ahead, const Enemy_Cntr& behind, float lift = 0) {
  float apart = 0;
  for (const Rect& front : ahead.shape) {
    for (const Rect& back : behind.shape) {
      if (front.min.y + lift < back.max.y && back.min.y < front.max.y + lift) {
        apart = std::max(apart, front.max.x - back.min.x);
      }
    }
  }
  return apart;
}

float spareBetween(const Enemy_Cntr& ahead, const Enemy_Cntr& behind) {
  return (ahead.great || behind.great) && between(ahead, behind) > 0 ? kGreatSpare : 0;
}

float sparesOf(const std::vector<const Enemy_Cntr*>& line) {
  float spares = 0;
  for (size_t n = 1; n < line.size(); ++n) spares += spareBetween(*line[n - 1], *line[n]);
  return spares;
}

float breathsOf(const std::vector<const Enemy_Cntr*>& line) {
  return kBreathingRoom * static_cast<float>(line.empty() ? 0 : line.size() - 1);
}

float heightOf(const Enemy_Cntr& member) {
  float most = 0;
  for (const Rect& part : member.shape) most = std::max(most, part.max.y);
  return most;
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
  frame();
  for (const BattlePosition place : {BattlePosition::Front, BattlePosition::Middle, BattlePosition::Back}) {
    auto* member = static_cast<Enemy_Cntr*>(at(place));
    if (member && restingX(*member) != homeX(*member)) slideTo(*member, restingX(*member));
  }
}

// Without the slides of a regroup: one started from the stand point a body came in at would carry it back there from
// where it rests, over its neighbour, while the wave comes in.
void EnemyTeamControl_Manager_Cntr::settle() {
  LineUp::regroup();
  frame();
  for (Enemy_Cntr* member : enemies()) {
    if (!inLine(member->Enemy_Position)) continue;
    Vec2 at = member->object().worldPosition();
    at.x = restingX(*member);
    member->object().setWorldPosition(at);
  }
}

void EnemyTeamControl_Manager_Cntr::knockBack(Enemy_Cntr& member) {
  const BattlePosition from = member.Enemy_Position;
  throwing_ = true;
  stepBack(member.Enemy_No, 2);
  throwing_ = false;
  // Out of a hop, if it was in one.
  Animator& animator = member.object().animator();
  play(Tween(&animator, Tween::Amount, 0, [&animator] { return [&animator](float) { animator.lift = 0; }; }));
  knockedBack(member, from);
}

void EnemyTeamControl_Manager_Cntr::changedPlaces(Unit& mover, BattlePosition from) {
  auto& member = static_cast<Enemy_Cntr&>(mover);
  if (throwing_ || member.standsApart() || !inLine(from) || !inLine(member.Enemy_Position)) return;
  // A lunge that was to go over the heads of those before it goes from its new place.
  if (indexOf(member.Enemy_Position) < indexOf(from)) member.object().animator().vault = vaultAhead(member);
  // A boss, drawn behind everyone else, passes behind them.
  if (member.isBoss()) return;
  const size_t first = std::min(indexOf(from), indexOf(member.Enemy_Position));
  const size_t last = std::max(indexOf(from), indexOf(member.Enemy_Position));
  std::vector<Enemy_Cntr*> passed;
  for (size_t place = first; place <= last; ++place) {
    auto* each = static_cast<Enemy_Cntr*>(at(static_cast<BattlePosition>(place)));
    // A boss, taller than the picture leaves room for, is passed in front of.
    if (each && each != &member && !each->dead() && !each->isBoss()) passed.push_back(each);
  }
  if (!passed.empty()) hop(member, passed);
}

// Only its picture hops, up at once and flat over their heads. It comes down on its feet as it reaches its new place,
// however its clip carries it meanwhile (a lunge may take it on past the place, to the princesses). Where a tap finds
// it, its bars and what hangs on it keep to the ground, as they did while it slid. So the player's taps, and the
// battle, go as they would without the hop.
void EnemyTeamControl_Manager_Cntr::hop(Enemy_Cntr& member, const std::vector<Enemy_Cntr*>& passed) {
  const float rise = vaultOver(member, passed);
  if (rise <= 0) return;
  Object& body = member.object();
  Animator& animator = body.animator();
  const float from = body.worldPosition().x, to = restingX(member);
  if (std::abs(to - from) < kSomeWay) return;
  const auto arc = [&member, &body, &animator, rise, from, to, landed = false](float share) mutable {
    const float drawn = body.worldPosition().x + animator.travel().x * body.scale.x;
    const float along = (drawn - from) / (to - from);
    const float up = std::min(share * kHopSeconds / kTakeOff, 1.0f);
    const float down = std::clamp((1 - along) / (1 - kLanding), 0.0f, 1.0f);
    // A body that falls in the air falls where it is.
    landed |= share >= 1 || down <= 0 || member.dead();
    // Slowing as it nears the top, and gathering speed as it falls; as much higher as its own clip leaves it short.
    const float height = rise * std::sin(up * kQuarterTurn) * (1 - (1 - down) * (1 - down));
    const float own = animator.travel().y * body.scale.y - animator.lift;
    animator.lift = landed ? 0 : std::max(0.0f, height - std::max(own, 0.0f));
  };
  play(Tween(&animator, Tween::Amount, kHopSeconds, [arc] { return Tween::Apply(arc); }).ease(Ease::Linear));
}

void EnemyTeamControl_Manager_Cntr::knockedBack(Enemy_Cntr& member, BattlePosition from) {
  std::vector<Enemy_Cntr*> passed;
  for (size_t place = indexOf(from); place < indexOf(member.Enemy_Position); ++place) {
    if (Unit* each = at(static_cast<BattlePosition>(place))) passed.push_back(static_cast<Enemy_Cntr*>(each));
  }
  const float rise = vaultOver(member, passed);
  if (rise <= 0) return;
  Object& body = member.object();

  // The nearest, who stood just behind it, shies back as far as its rising body needs, and the rest with it.
  const Enemy_Cntr& nearest = *passed.front();
  float needed = 0;
  for (int step = 0; step <= 10; ++step)
    needed = std::max(needed, between(member, nearest, rise * 0.1f * static_cast<float>(step)));
  const float shying = std::max(kShying, needed - (nearest.object().worldPosition().x - body.worldPosition().x));
  for (Enemy_Cntr* each : passed) {
    Object& their = each->object();
    const float back = each->isBoss() ? 0 : shying;  // a boss would step out of the picture
    play(tween::moveX(their, their.worldPosition().x + back, kMakingWay)
             .ease(Ease::OutExpo)
             .then(tween::moveX(their, restingX(*each), kClosingUp)));
  }

  play(tween::moveX(body, body.worldPosition().x, kLaunch)
           .then(tween::moveX(body, restingX(member), kVaultSeconds - kLaunch).ease(Ease::InOutSine)));
  vault(member, rise, kVaultSeconds);
}

// Up at once, over them with a flat top, and down on its feet; its shadow keeps to the ground.
void EnemyTeamControl_Manager_Cntr::vault(Enemy_Cntr& member, float rise, float seconds) {
  const float ground = standPoint(scene(), "Enemy_1").y;
  Object& body = member.object();
  Object* shadow = body.child("Shadow");
  const auto arc = [&body, shadow, ground, rise](float share) {
    body.setWorldPosition({body.worldPosition().x, ground + rise * vaulting(share)});
    if (shadow) shadow->setWorldPosition({shadow->worldPosition().x, ground});
  };
  play(Tween(&body, Tween::Y, seconds, [arc] { return Tween::Apply(arc); }).ease(Ease::Linear));
}

float EnemyTeamControl_Manager_Cntr::vaultOver(const Enemy_Cntr& member, const std::vector<Enemy_Cntr*>& passed) const {
  float over = 0;
  for (const Enemy_Cntr* each : passed) over = std::max(over, heightOf(*each));
  if (over <= 0) return 0;
  const float ground = standPoint(scene(), "Enemy_1").y;
  const float highest = Camera_Cntr::in(scene()).restingView().max.y - kRoomForBars - heightOf(member) - ground;
  return std::max(0.0f, std::min(kVaultClearance * over + kVaultSpare, highest));
}

float EnemyTeamControl_Manager_Cntr::vaultAhead(const Enemy_Cntr& member) const {
  if (!inLine(member.Enemy_Position) || member.standsApart()) return 0;
  std::vector<Enemy_Cntr*> ahead;
  for (size_t place = 0; place < indexOf(member.Enemy_Position); ++place) {
    auto* each = static_cast<Enemy_Cntr*>(at(static_cast<BattlePosition>(place)));
    if (each && !each->dead()) ahead.push_back(each);
  }
  return vaultOver(member, ahead);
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
  const bool boss = std::ranges::any_of(line, &Enemy_Cntr::isBoss);
  const float far = (boss ? bossEdge_ - kBossRoom : kFarEdge) - behindOf(*line.back());
  const float place = frontOf(line);
  // Every wave keeps its breaths first, so that a shell or a pot that sways does not touch its neighbour; an ordinary
  // one stands wider than that anyway where the field has room.
  const float breaths = breathsOf(line);
  const float front = place - std::clamp(widths + breaths - (far - place), 0.0f, kGivingWay);
  const float room = far - front;
  const float breathed = breaths > 0 ? std::clamp((room - widths) / breaths, 0.0f, 1.0f) : 0;
  const float spares = sparesOf(line) + (boss ? kBossSway : 0);
  const float spared = spares > 0 ? std::clamp((room - widths - breathed * breaths) / spares, 0.0f, 1.0f) : 0;
  const float share = std::clamp(widths > 0 ? (room - breathed * breaths - spared * spares) / widths : kShoulderRoom,
                                 kTightShoulderRoom, kShoulderRoom);
  // How far the one at n stands behind the one before it.
  const auto gap = [&](size_t n) {
    return share * between(*line[n - 1], *line[n]) + breathed * kBreathingRoom +
           spared * spareBetween(*line[n - 1], *line[n]);
  };
  std::vector<float> packed(line.size());
  for (size_t n = 0; n < line.size(); ++n) packed[n] = n == 0 ? front : packed[n - 1] + gap(n);
  float x = std::max(homeX(*line.back()), packed.back());
  if (boss) x = std::min(x, std::max(far - spared * kBossSway, packed.back()));
  for (size_t n = line.size() - 1; line[n] != &member; --n) {
    x = std::max(packed[n - 1], std::min(homeX(*line[n - 1]), x - gap(n)));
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

// Those who share the wave of one who fights apart stand from the front. One whose drawing juts out toward the
// princesses stands back by as much, alone or at the head of its line, and the picture makes room for it.
float EnemyTeamControl_Manager_Cntr::frontOf(const std::vector<const Enemy_Cntr*>& line) const {
  const float place = line.back()->standsApart() ? standX(BattlePosition::Front) : homeX(*line.front());
  return place + kElbowRoom * line.front()->bulk;
}

float EnemyTeamControl_Manager_Cntr::widthsOf(const std::vector<const Enemy_Cntr*>& line) {
  float widths = 0;
  for (size_t n = 1; n < line.size(); ++n) widths += between(*line[n - 1], *line[n]);
  return widths;
}

// A boss at the back of its wave, behind neighbours shoulder to shoulder from the front's place, or at its front with
// them behind it, may need more of the field than the picture shows: the camera steps back for that wave, and comes
// home for the next.
void EnemyTeamControl_Manager_Cntr::frame() {
  const std::vector<const Enemy_Cntr*> line = livingLine();
  float reach = 0;
  if (line.size() > 1 && std::ranges::any_of(line, &Enemy_Cntr::isBoss)) {
    reach = frontOf(line) + widthsOf(line) + breathsOf(line) + sparesOf(line) + behindOf(*line.back()) + kBossRoom +
            kBossSway;
  }
  Camera_Cntr& camera = Camera_Cntr::in(scene());
  bossEdge_ = camera.frameRight(std::min(reach, kWidestView));
  // A body taller than a princess raises its club, horns or head well over where it stands at rest; the close-ups keep
  // all of it.
  float top = -1e9f;
  for (const Enemy_Cntr* member : line) {
    if (member->tall()) top = std::max(top, heightOf(*member) * kWindUpReach);
  }
  camera.keepInView(standPoint(scene(), "Enemy_1").y + top);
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
