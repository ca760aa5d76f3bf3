// The keys that an enemy's clips and scripts can fire: whom each reaches, and what it does to them.
#pragma once

#include <span>
#include <string_view>

namespace qv {

class Enemy_Cntr;
class Unit;

struct EnemyEvent {
  enum class Reach { Front, Middle, Back, Hindmost, AnyPlace, InLine, AnyButReserve, All, Self, AnyAlly, Allies };

  std::string_view key;
  Reach reach;
  void (*deed)(Enemy_Cntr& self, Unit& target, float power);

  void fire(Enemy_Cntr& self, float power) const;
};

std::span<const EnemyEvent> enemyEvents();
// None for an unknown key.
const EnemyEvent* enemyEvent(std::string_view key);

}  // namespace qv
