// The named actions that the menus hand to the team's command queue.
#pragma once

#include "data/enums.h"

namespace qv {

// clang-format off
enum class Command {
  Attack, AttackTargetEnemy, AttackTarget3Shot, AttackTargetPowerShot,
  StunTargetEnemy, RemoveBehavior, RemoveBuff, TargetConcentration,
  BuffTargetPhygicsDamageUp, BuffTargetPhygicsDefenceUp, BuffTargetStaminaRegenUp, TargetHeal, TargetRecovery, CriticalUp,
};
// clang-format on

// An aimed attack of the sniper.
struct Shot {
  std::string_view trigger;
  std::string_view cry;
  bool zooms;
  float lockSeconds;
};

struct CommandRow {
  enum Target { Nobody, Enemy, Ally };

  std::string_view name;  // for one that is cast, also that of its buff kind
  Target target;
  std::optional<int> slot;  // whose cost she must have to choose it
  std::optional<Shot> shot = {};
};

inline constexpr CommandRow kCommands[] = {
    {"Attack", CommandRow::Nobody, 0},
    {"AttackTargetEnemy", CommandRow::Enemy, 0, Shot{"Attack", "Princess_Attack_Cry_C", true, 0.4f}},
    {"AttackTarget3Shot", CommandRow::Enemy, 3, Shot{"skill_1", "Princess_Power_Attack_Cry_C", false, 0.8f}},
    {"AttackTargetPowerShot", CommandRow::Enemy, 4, Shot{"skill_2", "Princess_Power_Attack_Cry_C_2", true, 0.4f}},
    {"StunTargetEnemy", CommandRow::Enemy, 1},
    {"RemoveBehavior", CommandRow::Enemy, 3},
    {"RemoveBuff", CommandRow::Enemy, 1},  // cast at the price of slot 3
    {"TargetConcentration", CommandRow::Enemy, 2},
    {"BuffTargetPhygicsDamageUp", CommandRow::Ally, 1},
    {"BuffTargetPhygicsDefenceUp", CommandRow::Ally, 1},
    {"BuffTargetStaminaRegenUp", CommandRow::Ally, 1},
    {"TargetHeal", CommandRow::Ally, 1},
    {"TargetRecovery", CommandRow::Ally, 2},
    {"CriticalUp", CommandRow::Ally, {}},
};
constexpr const auto& rowsOf(Command) { return kCommands; }

}  // namespace qv
