// The window that lists the set bonuses which the princess shown has reached.
#pragma once

#include "lobby/inventory/inventory_manager_cntr.h"

namespace qv {

class WornSets : public InventoryPart {
 public:
  static void expose(Operations<WornSets>& ops);

  // Fills the rows, whether the window is open or not.
  void SetApplyInfoWindow();
  void OpenSetApplyInfoWindow();
  void CloseSetApplyInfoWindow() { window().hide(); }

 private:
  Object& window() const { return manager().panel("InvSetInfo"); }
};

}  // namespace qv
