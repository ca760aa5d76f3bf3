// The blows that a princess deals. There are no colliders: each names its targets and sends every one a list of its
// own.
#pragma once

#include "units/attack_list.h"

namespace qv {

class Princess_Cntr;
class Unit;

// clang-format off
enum class SkillType {
  AttackTarget, AttackFront, AttackMiddle, AttackBack, AttackAll, BleedingAll, StunAll, StunTarget, DEFDownAll,
  PushFront, PoisonBack, AttackEnd,
};
// clang-format on

struct SkillHit {
  SkillType type;
  int SkillLevel;
  float Power = 1;
};

// Her rolls and her damage against that target, with what the floors and its marks add.
AttackList getAttackArr(const Princess_Cntr& attacker, HitKind AttackType, const Unit& TargetEnemy, int SkillLevel,
                        float Power);

// A blow that one of her clips names. An unknown key does nothing.
void strikeByEvent(Princess_Cntr& attacker, std::string_view key, float power);
// A blow of one of her scripts.
void SkillEvent(Princess_Cntr& attacker, const SkillHit& hit);

}  // namespace qv
