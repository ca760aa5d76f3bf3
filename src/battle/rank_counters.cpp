/*
 * Runs two named timers for a timed battle, one that counts the limit down and one that rewrites
 * the damage total. When the time is up, the callback runs and the total is compared with the
 * mode's saved best.
 */
#include "battle/rank_counters.h"

#include "battle/timers.h"
#include "data/common.h"
#include "data/keys.h"
#include "engine/engine.h"
#include "services/gpgs.h"

namespace qv {

void RankCounters::begin() {
  if (!timed()) return;
  // Odd modes last 30 seconds and even ones 60.
  SetTimeLimit(battle_.sortie.mode % 2 == 1 ? 30.0f : 60.0f);
  SetTotalDamage();
}

void RankCounters::SetTimeLimit(float TimeL) {
  LimitTime = TimeL;
  write("TimeLimit", Common::ChangeFloatTostring2(LimitTime)).show();
  restartTimer(owner_, "TimeLimitMinus", 0.01f, 0.01f, [this] { TimeLimitMinus(); });
}

void RankCounters::SetTotalDamage() {
  write("TotalDamage", "0").show();
  restartTimer(owner_, "TotalDamagePlus", 0.1f, 0.1f, [this] { TotalDamagePlus(); });
}

void RankCounters::TimeLimitMinus() {
  LimitTime -= 0.01f;
  write("TimeLimit", LimitTime >= 0 ? Common::ChangeFloatTostring2(LimitTime) : "0");
  if (LimitTime >= 0) return;
  // Cancelled before the callback, so that no further tick can report the end again.
  owner_.cancel("TimeLimitMinus");
  onTimeOut_();
  takeRecord();
}

void RankCounters::TotalDamagePlus() {
  write("TotalDamage", Common::ChangeToMoney(static_cast<double>(damageTotal())));
}

Object& RankCounters::write(std::string_view counter, std::string_view value) {
  Object& found = owner_.scene()["CanvasPad"][counter];
  found["Txt_Value"].text().set(value);
  return found;
}

void RankCounters::takeRecord() {
  if (!timed()) return;
  const int total = damageTotal();
  const std::string key = keys::bestDamage(battle_.sortie.mode);
  // A total equal to the best is neither saved nor sent.
  if (total <= owner_.prefs().getInt(key)) return;
  owner_.prefs().setInt(key, total);
  GPGS::in(owner_.scene()).SendBoardScore({total, damageBoard(battle_.sortie.mode)});
}

int RankCounters::damageTotal() const {
  float total = 0;
  for (const SlotStatistics& slot : battle_.slots) total += slot.DealAmount;
  // Rounded up once, after the sum: 10.2 and 5.1 give 16, where rounding each would give 17.
  return toInt(std::ceil(total));
}

}  // namespace qv
