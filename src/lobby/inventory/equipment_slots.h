// The ten slots of the status panel, which show what the princess on it wears.
#pragma once

#include "items/item_windows.h"
#include "lobby/inventory/inventory_manager_cntr.h"

namespace qv {

class EquipmentSlots : public InventoryPart, public Wardrobe {
 public:
  static void expose(Operations<EquipmentSlots>& ops);

  // Points the slots at her keys, and gives the two hands her kinds of weapon.
  void SetPrincessInv(PrincessType type);
  void showWornItems();
  // For the closing of the status screen: takes her icons away, and closes the bag and every window about items.
  void putAway();

  bool princessShown() const override { return manager().InvPrincessType.has_value(); }
  Slot_Cntr* slotFor(ItemKind kind) const override;
  void markSlotsFor(ItemKind kind) override;

 private:
  void onCreate() override;

  EnumArray<EquipSlot, Slot_Cntr*> slots_;
  EnumArray<EquipSlot, float> columns_{};  // where each slot stands across, as the scene has it
};

}  // namespace qv
