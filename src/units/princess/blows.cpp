/*
 * Turns a princess's animation events and skill hits into blows on the enemy line, or into orders
 * to her own team. Both entry points look up a Blow in a table and pass it to deal(), which picks
 * the targets by its aim. For each target found, getAttackArr() works out a separate AttackList,
 * which goes to that unit's Hurt().
 */
#include "units/princess/blows.h"

#include <algorithm>

#include "battle/battle_manager_cntr.h"
#include "engine/core/lookup.h"
#include "units/enemy/enemy_cntr.h"
#include "units/princess/princess_cntr.h"

namespace qv {
namespace {

// Whom a blow is for. The last three strike nobody: they are orders to her own side.
enum class Aim { Target, Front, Middle, Back, Random, All, EndTurn, StepBack, StepForward };

struct Blow {
  Aim aim;
  HitKind kind = HitKind::Normal;
};

struct EventRow {
  std::string_view key;
  Blow blow;
  std::optional<int> slot = {};  // whose level it has; without one, level 1
};

// A slot of 0 is a real skill slot and differs from having none. StunAll, for instance, names no
// slot and so is dealt at level 1.
constexpr EventRow kEvents[] = {
    {"AttackTarget", {Aim::Target}, 0},
    {"AttackTarget_PrincessC_Skill_3", {Aim::Target}, 3},
    {"AttackFront", {Aim::Front}, 0},
    {"AttackRandom_PrincessK_Skill_1", {Aim::Random}, 1},
    {"AttackFront_PrincessD_Skill_4", {Aim::Front}, 4},
    {"AttackMiddle", {Aim::Middle}, 0},
    {"AttackBack", {Aim::Back}, 0},
    {"AttackAll", {Aim::All}, 0},
    {"StunAll", {Aim::All, HitKind::Stun}},
    {"StunTarget", {Aim::Target, HitKind::Stun}},
    {"DEFDownAll", {Aim::All, HitKind::DEFDown}},
    {"PushFront", {Aim::Front, HitKind::Push}},
    {"AttackEnd", {Aim::EndTurn}},
    {"MoveLeft", {Aim::StepBack}},
    {"MoveRight", {Aim::StepForward}},
};

// In the order of SkillType.
constexpr Blow kSkillBlows[] = {
    {Aim::Target},
    {Aim::Front},
    {Aim::Middle},
    {Aim::Back},
    {Aim::All},
    {Aim::All, HitKind::Bleeding},
    {Aim::All, HitKind::StunSkill},
    {Aim::Target, HitKind::StunSkill},
    {Aim::All, HitKind::DEFDown},
    {Aim::Front, HitKind::Push},
    {Aim::Back, HitKind::Poison},
    {Aim::EndTurn},
};
// SkillEvent() indexes the table by the enum's value, so a skill type added before AttackEnd
// without its row stops the build here instead of shifting the later blows.
static_assert(std::size(kSkillBlows) == static_cast<size_t>(SkillType::AttackEnd) + 1);

void deal(Princess_Cntr& attacker, Blow blow, int level, float power) {
  TeamControl_Manager_Cntr& team = attacker.team();
  const LineUp& enemies = team.enemies();
  const auto strike = [&](Unit* target) {
    // An empty place or an unknown target number gives null, and the blow is then lost without an
    // effect.
    if (target) target->Hurt(getAttackArr(attacker, blow.kind, *target, level, power));
  };
  switch (blow.aim) {
    case Aim::Target: return strike(enemies.unit(team.targetEnemyNo));
    case Aim::Front: return strike(enemies.at(BattlePosition::Front));
    case Aim::Middle: return strike(enemies.at(BattlePosition::Middle));
    case Aim::Back: return strike(enemies.at(BattlePosition::Back));
    case Aim::Random: return strike(enemies.atRandom());
    // everyone() returns its own list, so the loop does not depend on the line-up staying the same
    // while units are hurt. Each enemy gets its own roll, so one may take a critical hit while the
    // next does not.
    case Aim::All: std::ranges::for_each(enemies.everyone(), strike); return;
    case Aim::EndTurn: return team.InitAction();
    case Aim::StepBack: return team.stepBack(team.Selected_Princess_No, kWholeLine);
    case Aim::StepForward: return team.stepForward(team.Selected_Princess_No, kWholeLine);
  }
}

Stats chancesOf(const Princess_Cntr& attacker) {
  Stats chances = attacker.stats;
  // Works on a copy: the floors count for this roll and never change the attacker's own stats.
  for (const Stat stat : allOf<Stat>()) chances[stat] = attacker.floored(stat, chances[stat]);
  return chances;
}

// The level is that of the skill slot that the blow's row names.
float extraOf(const Princess_Cntr& attacker, HitKind kind, int level, float damage) {
  switch (kind) {
    case HitKind::StunSkill: return rowOf(attacker.Princess_Type).stunsHard ? -1 : 0;
    case HitKind::DEFDown: return static_cast<float>(level);
    case HitKind::Bleeding: return attacker.stats[Stat::Bleeding_Damage];
    case HitKind::Poison: return 0.1f * damage;
    default: return 0;
  }
}

}  // namespace

// All bonuses are percentages that are added together before being applied once. With
// Physics_Damage 200 and a level-and-power factor of 1.5, damage is 300; a boss bonus of 20 and a
// critical bonus of 50 + 100 make 170, so physical is 300 + 300 x 1.7 = 810.
AttackList getAttackArr(const Princess_Cntr& attacker, HitKind AttackType, const Unit& TargetEnemy, int SkillLevel,
                        float Power) {
  const Stats& stats = attacker.stats;
  AttackList list = AttackList::rolled(attacker.random(), chancesOf(attacker), attacker.Princess_No, AttackType);
  // The cast is unchecked, so the target must really be an Enemy_Cntr; here it comes from the
  // enemies' line-up.
  float bonus = static_cast<const Enemy_Cntr&>(TargetEnemy).isBoss() ? stats[Stat::Boss_Add_Damage] : 0;
  if (TargetEnemy.marks.on(Mark::Concentration)) {
    bonus += stats[Stat::Mark_Damage] + static_cast<float>(TargetEnemy.marks.level(Mark::Concentration) + 25);
  }
  // The roll has to come before this, since it decides whether the critical bonus applies. The
  // added 100 alone doubles the damage when there are no other bonuses.
  if (list.critical) {
    bonus += stats[Stat::Critical_Damage] + 100;
    bonus += attacker.floored(Stat::Critical_Damage, 0);  // what the floors add, summed on its own
  }
  const float damage = stats[Stat::Physics_Damage] * (static_cast<float>(SkillLevel) * DamageUpBySkillLevel + Power);
  list.physical = damage + damage * bonus * 0.01f;
  // Magic takes the same bonus, but neither the skill level nor the power scales it.
  list.magic = stats[Stat::Magic_Damage] + stats[Stat::Magic_Damage] * bonus * 0.01f;
  // Gets the damage before bonuses, so with damage at 300 a Poison blow carries 30, critical or
  // not.
  list.extra = extraOf(attacker, AttackType, SkillLevel, damage);
  return list;
}

void strikeByEvent(Princess_Cntr& attacker, std::string_view key, float power) {
  const EventRow* row = findRow(kEvents, key, &EventRow::key);
  // A key without a row does nothing. The level is read from the attacker at the moment of the
  // event.
  if (row) deal(attacker, row->blow, row->slot ? attacker.skillLevel(*row->slot) : 1, power);
}

void SkillEvent(Princess_Cntr& attacker, const SkillHit& hit) {
  // Unlike an event, a skill hit brings its own level and power, so the attacker's slots are not
  // consulted.
  deal(attacker, kSkillBlows[static_cast<size_t>(hit.type)], hit.SkillLevel, hit.Power);
}

}  // namespace qv
