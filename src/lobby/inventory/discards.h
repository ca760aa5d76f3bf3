// Turning items into stones of their sets, one or many at a time, and the lock that keeps an item from it.
#pragma once

#include "items/info_window.h"
#include "lobby/inventory/inventory_manager_cntr.h"

namespace qv {

class Discards : public InventoryPart {
 public:
  static void expose(Operations<Discards>& ops);

  // Sets the grade toggles from the store.
  void showTicks();

 private:
  void setLock(const InfoWindow& window, bool locked);
  void ThrowItem_Step_2(InfoWindow& window);
  void ThrowAll_Step_2();
  void discard(Slot_Cntr& slot);

  void InvenToggle();
  void SaveTrashToggle();
  Toggle& tick(Grade grade) const;
};

}  // namespace qv
