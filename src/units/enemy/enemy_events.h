// The keys that an enemy's clips and scripts can fire: whom each reaches, and what it does to them.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "units/unit.h"

namespace qv {

class Enemy_Cntr;
class LineUp;

struct EnemyEvent {
  enum class Reach { Front, Middle, Back, Hindmost, AnyPlace, InLine, AnyButReserve, All, Self, AnyAlly, Allies };

  std::string_view key;
  Reach reach;
  // `sweeping` says that the blow is one of a skill that sweeps the line, whatever its key reaches.
  void (*deed)(Enemy_Cntr& self, Unit& target, float power, bool sweeping);

  // One that lands by chance lands on the place `drawn` for it, if it was drawn ahead.
  void fire(Enemy_Cntr& self, float power, bool sweeping = false, std::optional<BattlePosition> drawn = {}) const;
  // The place that a lunge or a shot should make for; none if it is meant for the enemy's own side. For one that lands
  // by chance the place is drawn here, so that what the clip throws can fly to the one it will strike.
  std::optional<BattlePosition> aim(const LineUp& team) const;
};

std::span<const EnemyEvent> enemyEvents();
// None for an unknown key.
const EnemyEvent* enemyEvent(std::string_view key);

}  // namespace qv
