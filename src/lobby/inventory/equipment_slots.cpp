/*
 * Binds the slots of the panel InvPrincess to one princess at a time. onCreate finds the slots and
 * notes their columns, SetPrincessInv gives them her keys and kinds, and showWornItems shows the
 * items. SetPrincessInv has to come first, as a slot's record is found by its SlotName.
 */
#include "lobby/inventory/equipment_slots.h"

#include "data/keys.h"
#include "items/item_icons.h"
#include "lobby/inventory/bag_view.h"
#include "lobby/inventory/item_upgrade.h"
#include "lobby/inventory/worn_sets.h"

namespace qv {

void EquipmentSlots::expose(Operations<EquipmentSlots>& ops) {
  ops.add("SetPrincessInv", [](EquipmentSlots& self, std::string_view letter) {
    if (const auto type = named<PrincessType>(letter)) self.SetPrincessInv(*type);
  });
}

void EquipmentSlots::onCreate() {
  for (const EquipSlot slot : ItemSlotType) {
    slots_[slot] = &manager().panel("InvPrincess")[nameOf(slot)].require<Slot_Cntr>();
    // Noted before anything moves, so that SetPrincessInv shifts from the scene's column and
    // repeated shifts do not add up.
    columns_[slot] = slots_[slot]->object().position.x;
  }
}

void EquipmentSlots::SetPrincessInv(PrincessType type) {
  for (const EquipSlot place : ItemSlotType) {
    Slot_Cntr& slot = *slots_[place];
    const ItemKind kind = kindWorn(type, place);
    slot.SlotName = keys::equipment(type, place);
    slot.SlotType.takes = kind;
    slot.object().setActive(kind != ItemKind::None);
    if (kind != ItemKind::None) slot.object()["Img_SlotType"].image().setSprite("Sprite/UI/SlotType/" + nameOf(kind));
  }
  // Without a second hand its row closes up to the middle, so that no hole stands where the slot would be.
  const Object& hand = slots_[EquipSlot::SubWeapon]->object();
  // With Armor at 0 and SubWeapon at 100 the shift is -50, so a slot at -100 goes to -50 and Armor
  // to 50. With the hand active the shift is 0, which puts the row back.
  const float shift = hand.active() ? 0 : (columns_[EquipSlot::Armor] - columns_[EquipSlot::SubWeapon]) / 2;
  for (const EquipSlot place : ItemSlotType) {
    Object& slot = slots_[place]->object();
    // The row is found by exact equality of y, so the slots of one row must share the same y.
    if (&slot != &hand && slot.position.y == hand.position.y) slot.position.x = columns_[place] - shift;
  }
}

void EquipmentSlots::showWornItems() {
  for (Slot_Cntr* slot : slots_) showItem(*slot);
}

void EquipmentSlots::putAway() {
  part<BagView>().CloseInventory(false);
  part<WornSets>().CloseSetApplyInfoWindow();
  part<ItemUpgrade>().CloseConfirmUpgrade();
  part<ItemWindows>().CloseItemInfoWindow();
  for (Slot_Cntr* slot : slots_) slot->removeIcon();
}

Slot_Cntr* EquipmentSlots::slotFor(ItemKind kind) const {
  Slot_Cntr* last = nullptr;
  for (Slot_Cntr* slot : slots_) {
    // None never matches, so a hidden slot is not returned. If two slots take the same kind, the
    // later one wins.
    if (kind != ItemKind::None && slot->SlotType.takes == kind) last = slot;
  }
  return last;
}

void EquipmentSlots::markSlotsFor(ItemKind kind) {
  for (Slot_Cntr* slot : slots_) {
    slot->object()["Img_Here"].image().color.a = kind != ItemKind::None && slot->SlotType.takes == kind ? 1 : 0;
  }
}

}  // namespace qv
