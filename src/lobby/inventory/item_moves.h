// Every move of an item or a card from one slot to another: by drag, or by the equip and unequip buttons.
#pragma once

#include "items/info_window.h"
#include "lobby/inventory/inventory_manager_cntr.h"

namespace qv {

class ItemMoves : public InventoryPart {
 public:
  static void expose(Operations<ItemMoves>& ops);

  // Ends the drag that is under way.
  void ItemToSlot();
  // Refuses or redirects the drop where it must. True if it was redirected, and so is already done.
  bool SlotCheck();
  // The item of the item window, or else the one in hand, goes to the slot of its kind.
  void QuickEquip(bool byButton);
  void QuickUnEquip(InfoWindow& window);

 private:
  // The only place where records change slots. Since it always exchanges, it can neither lose nor double one.
  void exchange(Slot_Cntr& source, Slot_Cntr& target);
  void playSound(const Slot_Cntr& source, const Slot_Cntr& target);
  void putDown();
  void finish();
};

}  // namespace qv
