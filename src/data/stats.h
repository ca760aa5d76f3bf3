// The one vocabulary of stats, shared by princesses, enemies, item options, set bonuses and buffs.
#pragma once

#include <algorithm>

#include "data/enums.h"

namespace qv {

// clang-format off
enum class Stat {
  STR, DEX, INT, CON,
  Total_Damage, Physics_Damage, Magic_Damage, Critical_Percent, Critical_Damage, Boss_Add_Damage,
  ST_Regen, Max_Behavior, Start_Behavior,
  Max_HP, Physics_Defence, Magic_Defence, Avoid_Percent, HP_Regen, Stun_Reg, Stun_Percent,
  Attack_BehaviorDrain_Percent, Attack_BehaviorDrain_Damage, Blood_Percent, Blood_Damage,
  Bleeding_Percent, Bleeding_Damage, Direct_Die_Percent, Defence_Break_Percent, Defence_Break_Damage,
  Mark_Percent, Mark_Damage,
};
// clang-format on

enum class StatUnit {
  Hidden,   // the player never sees it, and it has no word
  Amount,   // damage, health, an attribute
  Percent,  // shown with "%"
  Points,   // behaviour points
};

struct StatRow {
  std::string_view name;
  StatUnit unit = StatUnit::Hidden;
};

inline constexpr StatRow kStats[] = {
    {"STR", StatUnit::Amount},
    {"DEX", StatUnit::Amount},
    {"INT"},
    {"CON", StatUnit::Amount},
    {"Total_Damage"},
    {"Physics_Damage", StatUnit::Amount},
    {"Magic_Damage"},
    {"Critical_Percent", StatUnit::Percent},
    {"Critical_Damage", StatUnit::Percent},
    {"Boss_Add_Damage", StatUnit::Percent},
    {"ST_Regen", StatUnit::Amount},
    {"Max_Behavior", StatUnit::Points},
    {"Start_Behavior", StatUnit::Points},
    {"Max_HP", StatUnit::Amount},
    {"Physics_Defence", StatUnit::Amount},
    {"Magic_Defence"},
    {"Avoid_Percent", StatUnit::Percent},
    {"HP_Regen", StatUnit::Amount},
    {"Stun_Reg", StatUnit::Percent},
    {"Stun_Percent"},
    {"Attack_BehaviorDrain_Percent"},
    {"Attack_BehaviorDrain_Damage"},
    {"Blood_Percent", StatUnit::Percent},
    {"Blood_Damage", StatUnit::Amount},
    {"Bleeding_Percent", StatUnit::Percent},
    {"Bleeding_Damage", StatUnit::Amount},
    {"Direct_Die_Percent", StatUnit::Percent},
    {"Defence_Break_Percent"},
    {"Defence_Break_Damage"},
    {"Mark_Percent"},
    {"Mark_Damage"},
};
constexpr const auto& rowsOf(Stat) { return kStats; }
static_assert(rowOf(Stat::Mark_Damage).name == "Mark_Damage");

// The four whole-numbered stats that are bought with stat points.
constexpr bool isAttribute(Stat stat) { return stat <= Stat::CON; }

// The battle stats of a unit: stats[Stat::Max_HP]. A princess keeps her attributes beside them, as whole numbers.
using Stats = EnumArray<Stat, float>;

inline void capStat(Stats& stats, Stat stat, float most) { stats[stat] = std::min(stats[stat], most); }

// What binds princesses and enemies alike: no chance above certainty, and nobody untouchable.
inline void capChances(Stats& stats) {
  capStat(stats, Stat::Critical_Percent, 100);
  capStat(stats, Stat::Avoid_Percent, 85);
  capStat(stats, Stat::Stun_Reg, 85);
}

}  // namespace qv
