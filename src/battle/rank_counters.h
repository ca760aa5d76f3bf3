// The timed modes of the endless dungeon: the countdown, the damage dealt so far, and the record.
#pragma once

#include <functional>

#include "battle/battle_state.h"
#include "data/constants.h"

namespace qv {

class RankCounters {
 public:
  // The record is taken right after `onTimeOut`.
  RankCounters(Component& owner, const BattleState& battle, std::function<void()> onTimeOut)
      : owner_(owner), battle_(battle), onTimeOut_(std::move(onTimeOut)) {}

  // Starts both counters if the battle's mode is a timed one.
  void begin();
  void SetTimeLimit(float TimeL);
  void SetTotalDamage();
  void TimeLimitMinus();
  void TotalDamagePlus();

  // What the team has dealt so far.
  int damageTotal() const;
  // In a timed battle, keeps that as the mode's record if it is the best.
  void takeRecord();

 private:
  bool timed() const { return battle_.sortie.mode >= 1 && battle_.sortie.mode <= Max_Rank_Dungeon_Mode; }
  // Gives the counter.
  Object& write(std::string_view counter, std::string_view value);

  Component& owner_;
  const BattleState& battle_;
  std::function<void()> onTimeOut_;
  float LimitTime = 0;
};

}  // namespace qv
