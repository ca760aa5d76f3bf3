// The figures of the status screen. Whatever has changed since they were last shown is green or red, once.
#pragma once

#include "data/princess.h"
#include "lobby/inventory/inventory_manager_cntr.h"

namespace qv {

class StatusPanel : public InventoryPart {
 public:
  static void expose(Operations<StatusPanel>& ops);

  // Makes her the princess shown. Her equipment icons are built only while the panel is still hidden.
  void LoadPrincessStatus(PrincessType type);
  // Reads the store afresh. Nobody is shown as an empty record.
  void ShowPrincessInfo(std::optional<PrincessType> type);
  void CheckLeftStat(std::optional<PrincessType> type);
  void InitBeforeStat() { before_.reset(); }

  // The next showing lights the stats that this attribute feeds.
  std::optional<Stat> Selected_Stat;

 private:
  Object& panel() const { return manager().panel("InvPrincess"); }
  Princess baseOf(std::optional<PrincessType> type) const;
  void showHeading(std::optional<PrincessType> type, const Princess& total);
  void showStats(const Princess& total);
  void showAttributes(const Princess& total, const Princess& base);
  Color trend(const Princess& total, Stat stat) const;

  std::optional<Princess> before_;
};

// Shows only her child "Princess_<T>" of the group, whose picture is loaded when it is first needed.
Object& showPortrait(const Object& group, PrincessType type);

}  // namespace qv
