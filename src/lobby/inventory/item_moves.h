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
  // For the item of the item window.
  void QuickEquip();
  void QuickUnEquip(InfoWindow& window);

 private:
  void drop(Slot_Cntr& source, Slot_Cntr& target);
  // The only place where records change slots. Since it always exchanges, it can neither lose nor double one.
  void exchange(Slot_Cntr& source, Slot_Cntr& target);
  void playSound(const Slot_Cntr& source, const Slot_Cntr& target);
  void finish();
};

}  // namespace qv
