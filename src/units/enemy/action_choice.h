// An enemy's mind: rolls on the bands of its record, and saves up for what it cannot pay yet.
#pragma once

#include "data/enemy_actions.h"

namespace qv {

class Enemy_Cntr;

class ActionChoice {
 public:
  explicit ActionChoice(Enemy_Cntr& self) : self_(self) {}

  const ActionRow* row = nullptr;
  // The band that waits for its points.
  const Band* Next_Action = nullptr;

  // Whether the enemy has a reason to think at all.
  bool eager() const;
  // Acts on a roll from 0 to 100.
  void choose(int roll);

 private:
  void chooseGuarded(const Band& band);
  void carryOut(const Band& band);
  bool holds(Need need) const;

  Enemy_Cntr& self_;
};

}  // namespace qv
