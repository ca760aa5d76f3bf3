// The picture of whatever lies on a slot, and the player's side of dragging it. Made by items/item_icons.h.
#pragma once

#include "items/slot_cntr.h"

namespace qv {

class Item_Cntr : public Component {
 public:
  static void expose(Operations<Item_Cntr>& ops);

  Handle<Slot_Cntr> Slot;

  Item GetItemInfo() const { return Slot->GetItemInfo(); }
  // It lies over the slot, at its size, as a child of the slot's parent.
  void layOn(Slot_Cntr& slot);
  // Draws the item on those of the badges that its template has.
  void show(const Item& item);
  void UpdateInfo();
  void mark(bool fits);
  void bounce();

  void SetDragingItem();
  void StartDrag();
  void RayCastOnOff(bool OnOff);
  void SetSelectedSlot() { Slot->SetSelectedSlot(); }
  void ItemToSlot();

  void OpenItemInfoWindow(std::string_view Type);

 private:
  Object* badge(std::string_view name, bool shown);
};

// "+7" in the colour of the level; hidden at level 0.
void showUpgradeLevel(Object& label, int level);

}  // namespace qv
