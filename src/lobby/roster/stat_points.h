// Spending the shown princess's stat points, taking them back, and the guide to what they do.
#pragma once

#include "lobby/inventory/inventory_manager_cntr.h"

namespace qv {

class StatPoints : public InventoryPart {
 public:
  static void expose(Operations<StatPoints>& ops);

  // One step's worth, or whatever is left.
  void PlusStat(std::string_view name);
  void PlusStat_Count();
  void StatReset_Step_1();
  void StatReset_Step_2();

 private:
  Object& guide() const { return manager().panel("StatGuide"); }

  int Stat_Plus_Count = 1;
};

}  // namespace qv
