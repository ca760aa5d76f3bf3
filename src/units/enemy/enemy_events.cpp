/*
 * Turns an event key from an enemy's clip or script into its effect on the battle. Each row of a
 * constant table pairs a key with a reach and a deed; firing it resolves the reach against the
 * line-ups as they stand and runs the deed on each unit found. Enemy_Cntr::takeAim asks for a
 * place when a skill starts, and AniEventPower hands it back when the blow fires. Reach and deed
 * must agree, because some deeds cast their target without a check.
 */
#include "units/enemy/enemy_events.h"

#include <algorithm>

#include "engine/core/lookup.h"
#include "units/enemy/enemy_cntr.h"
#include "units/princess/princess_cntr.h"

namespace qv {
namespace {

using Reach = EnemyEvent::Reach;

template <HitKind kKind, bool kSweeping = false>
void hit(Enemy_Cntr& self, Unit& target, float power, bool sweeping) {
  // Built anew for each target, since the Concentration bonus depends on whom it strikes. Power
  // scales the physical part and not the magic: at 0.5 the first is halved and the second stays
  // whole.
  AttackList list = self.getAttackArr(kKind, target, power);
  // Either source is enough: a key such as AttackFront, which does not sweep by itself, still does
  // when a script fires it as part of a sweep.
  list.sweeping = kSweeping || sweeping;
  target.Hurt(list);
}
// A blow on the whole line: it sparks small and low on each, so that it reads as one sweep and whites out no face.
template <HitKind kKind>
constexpr auto sweep = hit<kKind, true>;

void weaken(Enemy_Cntr& self, Unit& target, float, bool) {
  static_cast<Princess_Cntr&>(target).ATKDown(self.EnemyClass.Skill_Level);
}
void stripBuffs(Enemy_Cntr&, Unit& target, float, bool) { target.RemoveBuff(); }
void stripPoints(Enemy_Cntr&, Unit& target, float, bool) { static_cast<Princess_Cntr&>(target).RemoveBehavior(); }

// The aid acts on the ally, but its strength is the caster's: Heal from a caster of Skill_Level 2
// gives 0.05 * 2 + 0.3 = 0.4 of the ally's HP_MAX. The cast holds only for the reaches Self,
// AnyAlly and Allies.
template <void (Enemy_Cntr::*kAid)(int)>
void aid(Enemy_Cntr& self, Unit& ally, float, bool) {
  (static_cast<Enemy_Cntr&>(ally).*kAid)(self.EnemyClass.Skill_Level);
}

// Ignores the target, so its rows use Reach::Self; with a wider reach the deed would run once for
// each unit.
template <void (Enemy_Cntr::*kDeed)()>
void own(Enemy_Cntr& self, Unit&, float, bool) {
  (self.*kDeed)();
}

// Whom MoveLeft and MoveRight move, two places in one step, so that it passes both at once.
template <void (LineUp::*kStep)(int, int)>
void stepTwice(Enemy_Cntr& self, Unit&, float, bool) {
  (self.allies().*kStep)(self.allies().Selected_Enemy_No, 2);
}

template <BattlePosition kPlace>
void claim(Enemy_Cntr& self, Unit&, float, bool) {
  self.claimPlace(kPlace);
}

// clang-format off
constexpr EnemyEvent kEvents[] = {
    {"AttackStart",       Reach::Self,          own<&Enemy_Cntr::AttackStart>},
    {"AttackFront",       Reach::Front,         hit<HitKind::Normal>},
    {"AttackMiddle",      Reach::Middle,        hit<HitKind::Normal>},
    {"AttackBack",        Reach::Back,          hit<HitKind::Normal>},
    {"AttackIn",          Reach::InLine,        sweep<HitKind::Normal>},
    {"AttackBackFirst",   Reach::Hindmost,      hit<HitKind::Normal>},
    {"AttackAll",         Reach::All,           sweep<HitKind::Normal>},
    {"AttackRandom",      Reach::AnyPlace,      hit<HitKind::Normal>},
    {"StunAll",           Reach::All,           sweep<HitKind::Stun>},
    {"StunIn",            Reach::InLine,        sweep<HitKind::Stun>},
    {"StunFront",         Reach::Front,         hit<HitKind::Stun>},
    {"StunRandom",        Reach::AnyButReserve, hit<HitKind::Stun>},
    {"Push",              Reach::Front,         hit<HitKind::Push>},
    {"Pull",              Reach::Back,          hit<HitKind::Pull>},
    {"PoisonAll",         Reach::All,           sweep<HitKind::Poison>},
    {"PoisonIn",          Reach::InLine,        sweep<HitKind::Poison>},
    {"PoisonFront",       Reach::Front,         hit<HitKind::Poison>},
    {"PoisonMiddle",      Reach::Middle,        hit<HitKind::Poison>},
    {"BleedingFront",     Reach::Front,         hit<HitKind::Bleeding>},
    {"BleedingMiddle",    Reach::Middle,        hit<HitKind::Bleeding>},
    {"BleedingAll",       Reach::All,           sweep<HitKind::Bleeding>},
    {"ATKDownFront",      Reach::Front,         weaken},
    {"ATKDownAll",        Reach::All,           weaken},
    {"RemoveBuffAll",     Reach::All,           stripBuffs},
    {"RemoveBehaviorAll", Reach::All,           stripPoints},
    {"HealSelf",          Reach::Self,          aid<&Enemy_Cntr::Heal>},
    {"HealAll",           Reach::Allies,        aid<&Enemy_Cntr::Heal>},
    {"ATKUpSelf",         Reach::Self,          aid<&Enemy_Cntr::ATKUp>},
    {"ATKUpAll",          Reach::Allies,        aid<&Enemy_Cntr::ATKUp>},
    {"DEFUpSelf",         Reach::Self,          aid<&Enemy_Cntr::DEFUp>},
    {"DEFUpAll",          Reach::Allies,        aid<&Enemy_Cntr::DEFUp>},
    {"DEFUpRandom",       Reach::AnyAlly,       aid<&Enemy_Cntr::DEFUp>},
    {"STRegenUpSelf",     Reach::Self,          aid<&Enemy_Cntr::STRegenUp>},
    {"STRegenUpAll",      Reach::Allies,        aid<&Enemy_Cntr::STRegenUp>},
    {"STRegenUpRandom",   Reach::AnyAlly,       aid<&Enemy_Cntr::STRegenUp>},
    {"InvincibleAll",     Reach::Allies,        aid<&Enemy_Cntr::Invincible>},
    {"MoveLeft",          Reach::Self,          stepTwice<&LineUp::stepForward>},  
    {"MoveRight",         Reach::Self,          stepTwice<&LineUp::stepBack>},     
    {"FrontPosition",     Reach::Self,          claim<BattlePosition::Front>},
    {"MiddlePosition",    Reach::Self,          claim<BattlePosition::Middle>},
    {"BackPosition",      Reach::Self,          claim<BattlePosition::Back>},
    {"AttackEnd",         Reach::Self,          own<&Enemy_Cntr::AttackEnd>},
};
// clang-format on

Unit* oneOf(const std::vector<Unit*>& units, Random& random) { return units.empty() ? nullptr : random.pick(units); }

Unit* anyButReserve(const std::vector<Unit*>& team, Random& random) {
  const auto isReserve = [](Unit* unit) { return unit->place() == BattlePosition::Tag; };
  // Also true of an empty team. Past this line at least one unit qualifies, so the redraw below
  // can end and has no null to look at.
  if (std::ranges::all_of(team, isReserve)) return nullptr;
  Unit* picked = oneOf(team, random);
  while (isReserve(picked)) picked = oneOf(team, random);
  return picked;
}

BattlePosition hindmost(const LineUp& team) {
  using enum BattlePosition;
  if (team.at(Back)) return Back;
  return team.at(Middle) ? Middle : Front;
}

// An empty place is a null entry.
std::vector<Unit*> reached(Reach reach, Enemy_Cntr& self, std::optional<BattlePosition> drawn) {
  using enum BattlePosition;
  const LineUp& team = self.foes();
  switch (reach) {
    case Reach::Front: return {team.at(Front)};
    case Reach::Middle: return {team.at(Middle)};
    case Reach::Back: return {team.at(Back)};
    case Reach::Hindmost: return {team.at(hindmost(team))};
    // What was drawn ahead is a place, not a unit: whoever stands there now is struck, and no one
    // if it is empty.
    case Reach::AnyPlace: return {drawn ? team.at(*drawn) : team.atRandom()};
    case Reach::InLine: {
      std::vector<Unit*> units = team.everyone();
      std::erase_if(units, [](Unit* unit) { return !inLine(unit->place()); });
      return units;
    }
    case Reach::AnyButReserve: return {anyButReserve(team.everyone(), self.random())};
    case Reach::All: return team.everyone();
    case Reach::Self: return {&self};
    case Reach::AnyAlly: return {oneOf(self.allies().everyone(), self.random())};
    case Reach::Allies: return self.allies().everyone();
  }
  return {};
}

}  // namespace

// The units are gathered before the first deed, so a deed that moves someone does not change who
// else is reached. Null entries stop here, since a deed takes a reference.
void EnemyEvent::fire(Enemy_Cntr& self, float power, bool sweeping, std::optional<BattlePosition> drawn) const {
  for (Unit* target : reached(reach, self, drawn)) {
    if (target) deed(self, *target, power, sweeping);
  }
}

std::optional<BattlePosition> EnemyEvent::aim(const LineUp& team) const {
  // Rests on the order of Reach: Self and those after it are the enemy's own side, so a new reach
  // for foes must come before Self.
  if (reach >= Reach::Self) return std::nullopt;
  if (reach == Reach::Back || reach == Reach::Hindmost) return hindmost(team);
  if (reach == Reach::AnyPlace) return team.randomPlace();
  // Works because places count up from the front: a team with only its front left gives
  // min(Middle, Front) = Front, and one with its back filled gives Middle.
  if (reach == Reach::Middle) return std::min(BattlePosition::Middle, hindmost(team));
  // Also the answer for AnyButReserve, whose target is drawn only when it fires.
  return BattlePosition::Front;
}

std::span<const EnemyEvent> enemyEvents() { return kEvents; }

// Points into the constant table, so one key gives one address: AniEventPower compares these
// pointers to tell whether an event is the next aimed blow.
const EnemyEvent* enemyEvent(std::string_view key) { return findRow(kEvents, key, &EnemyEvent::key); }

}  // namespace qv
