// The timed modes of the endless dungeon: the countdown, the damage dealt so far, and the record.
#pragma once

#include <functional>

#include "battle/battle_state.h"

namespace qv {

class RankCounters {
 public:
  RankCounters(Component& owner, const BattleState& battle) : owner_(owner), battle_(battle) {}

  // Starts both counters if the battle's mode is a timed one. The record is taken right after `onTimeOut`.
  void begin(std::function<void()> onTimeOut);

 private:
  void SetTimeLimit(float TimeL);
  void SetTotalDamage();
  void TimeLimitMinus();
  void TotalDamagePlus();
  void takeRecord();
  int damageTotal() const;

  Component& owner_;
  const BattleState& battle_;
  std::function<void()> onTimeOut_;
  Object* TimeLimit = nullptr;
  Object* TotalDamage = nullptr;
  float LimitTime = 0;
};

}  // namespace qv
