/*
 * Fills in a blow's attacker, kind, bleeding damage and five rolled flags; physical, magic and
 * extra stay at zero.
 */
#include "units/attack_list.h"

#include "engine/core/random.h"

namespace qv {

AttackList AttackList::rolled(Random& random, const Stats& stats, int attacker, HitKind kind) {
  const auto succeeds = [&](Stat chance) { return random.between(0, 100) < stats[chance]; };
  AttackList list{.attacker = attacker, .bleedingDamage = stats[Stat::Bleeding_Damage], .kind = kind};
  list.directDeath = succeeds(Stat::Direct_Die_Percent);
  // The roll comes first, so a draw is made whatever the amount; an amount under 1 turns a success
  // into nothing.
  list.lifeSteal = succeeds(Stat::Blood_Percent) && stats[Stat::Blood_Damage] >= 1;
  list.bleeding = succeeds(Stat::Bleeding_Percent) && list.bleedingDamage >= 1;
  list.stun = succeeds(Stat::Stun_Percent);
  list.critical = succeeds(Stat::Critical_Percent);
  return list;
}

}  // namespace qv
