#include "battle/rank_counters.h"

#include "data/common.h"
#include "data/keys.h"
#include "engine/engine.h"
#include "services/gpgs.h"

namespace qv {

void RankCounters::begin(std::function<void()> onTimeOut) {
  const int mode = battle_.sortie.mode;
  if (mode < 1 || mode > Max_Rank_Dungeon_Mode) return;
  onTimeOut_ = std::move(onTimeOut);
  TimeLimit = &owner_.scene()["CanvasPad/TimeLimit"];
  TotalDamage = &owner_.scene()["CanvasPad/TotalDamage"];
  SetTimeLimit(mode % 2 == 1 ? 30.0f : 60.0f);
  SetTotalDamage();
}

void RankCounters::SetTimeLimit(float TimeL) {
  LimitTime = TimeL;
  (*TimeLimit)["Txt_Value"].text().set(Common::ChangeFloatTostring2(LimitTime));
  TimeLimit->show();
  owner_.every("TimeLimitMinus", 0.01f, 0.01f, [this] { TimeLimitMinus(); });
}

void RankCounters::SetTotalDamage() {
  (*TotalDamage)["Txt_Value"].text().set("0");
  TotalDamage->show();
  owner_.every("TotalDamagePlus", 0.1f, 0.1f, [this] { TotalDamagePlus(); });
}

void RankCounters::TimeLimitMinus() {
  LimitTime -= 0.01f;
  (*TimeLimit)["Txt_Value"].text().set(LimitTime >= 0 ? Common::ChangeFloatTostring2(LimitTime) : "0");
  if (LimitTime >= 0) return;
  owner_.cancel("TimeLimitMinus");
  onTimeOut_();
  takeRecord();
}

void RankCounters::TotalDamagePlus() { (*TotalDamage)["Txt_Value"].text().set(std::to_string(damageTotal())); }

void RankCounters::takeRecord() {
  const int total = damageTotal();
  const std::string key = keys::bestDamage(battle_.sortie.mode);
  if (total <= owner_.prefs().getInt(key)) return;
  owner_.prefs().setInt(key, total);
  GPGS::in(owner_.scene()).SendBoardScore({total, damageBoard(battle_.sortie.mode)});
}

int RankCounters::damageTotal() const {
  float total = 0;
  for (const SlotStatistics& slot : battle_.slots) total += slot.DealAmount;
  return toInt(std::ceil(total));
}

}  // namespace qv
