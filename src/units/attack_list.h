// What one blow carries to its target, on either side.
#pragma once

#include "data/stats.h"

namespace qv {

class Random;

enum class HitKind { Normal, Push, Pull, Stun, StunSkill, DEFDown, Bleeding, Poison };

struct AttackList {
  float physical = 0;
  float magic = 0;   // no target reads it
  int attacker = 0;  // the number of the unit that struck
  bool critical = false;
  bool directDeath = false;
  bool lifeSteal = false;
  bool bleeding = false;
  float bleedingDamage = 0;
  bool stun = false;
  HitKind kind = HitKind::Normal;
  float extra = 0;        // a level or an amount, depending on the kind
  bool sweeping = false;  // one blow on the whole line at once: each target's spark is small and low

  // Makes the five rolls against the chances in `stats`.
  static AttackList rolled(Random& random, const Stats& stats, int attacker, HitKind kind);
};

}  // namespace qv
