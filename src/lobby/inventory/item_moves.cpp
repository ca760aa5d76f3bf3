/*
 * Carries out moves between slots; they all end in exchange, which swaps two records in the prefs
 * and lays the icons on their new slots. A drag goes through ItemToSlot and SlotCheck, where
 * judgeMove may allow it, refuse it or redirect it to QuickEquip. The buttons skip that judgement,
 * because QuickEquip picks the slot by kind and QuickUnEquip picks an empty bag slot. Afterwards
 * finish ends the drag and refreshes the princess.
 */
#include "lobby/inventory/item_moves.h"

#include "items/drag_state.h"
#include "items/item_cntr.h"
#include "lobby/inventory/bag_view.h"
#include "lobby/inventory/equipment_slots.h"
#include "lobby/inventory/move_rules.h"
#include "shell/shell.h"

namespace qv {
namespace {

// An empty slot gives no item, which judgeMove takes as nothing to move or nothing to swap back.
MoveEnd endAt(const Slot_Cntr& slot) {
  return {slot.SlotType, slot.empty() ? std::nullopt : std::optional(slot.GetItemInfo())};
}

}  // namespace

void ItemMoves::expose(Operations<ItemMoves>& ops) {
  ops.add("ItemToSlot", &ItemMoves::ItemToSlot);
  ops.add("SlotCheck", &ItemMoves::SlotCheck);
  ops.add("QuickEquip",
          [](ItemMoves& self, std::string_view EquipButton_YN) { self.QuickEquip(EquipButton_YN == "Y"); });
  for (const WindowSide& side : kWindowSides) {
    ops.add(side.name("QuickUnEquip"), [&side](ItemMoves& self) { self.QuickUnEquip(side.of(self.scene())); });
  }
}

void ItemMoves::ItemToSlot() {
  // True means that QuickEquip has already dealt with the item in hand.
  if (SlotCheck()) return;
  const auto& drag = part<DragState>();
  // Selected_Slot is tested only after SlotCheck, which clears it on a refusal; then nothing is
  // exchanged and finish lays the icon back.
  if (drag.Draging_Item && drag.Selected_Slot) exchange(*drag.Draging_Item->Slot, *drag.Selected_Slot);
  finish();
}

bool ItemMoves::SlotCheck() {
  auto& drag = part<DragState>();
  // A drop on the item's own slot is not judged: exchange ignores it and finish lays the icon
  // back.
  if (!drag.Draging_Item || !drag.Selected_Slot || drag.Selected_Slot == drag.Draging_Item->Slot) return false;
  const Verdict verdict = judgeMove(prefs(), words(), endAt(*drag.Draging_Item->Slot), endAt(*drag.Selected_Slot),
                                    manager().InvPrincessType);
  if (verdict.outcome == Verdict::Outcome::Redirected) QuickEquip(false);
  if (verdict.outcome == Verdict::Outcome::Refused) drag.Selected_Slot = nullptr;
  if (!verdict.line.empty()) speakText(scene(), verdict.speaker, verdict.line);
  return verdict.outcome == Verdict::Outcome::Redirected;
}

void ItemMoves::QuickEquip(bool byButton) {
  auto& windows = part<ItemWindows>();
  const Handle<Item_Cntr> inHand = part<DragState>().Draging_Item;
  Slot_Cntr* const liftedFrom = inHand ? inHand->Slot.get() : nullptr;
  // The button acts on the item window's slot, a redirected drop on the slot that the icon was
  // lifted from.
  Slot_Cntr* source = byButton ? windows.info().slot() : liftedFrom;
  const std::optional<PrincessType> shown = manager().InvPrincessType;
  if (!source || !shown) return;

  const ItemKind kind = source->GetItemInfo().Type1;
  Slot_Cntr* target = part<EquipmentSlots>().slotFor(kind);
  if (!target) {
    // Kinds without a row of wielders, such as Dagger, have no line and are put down in silence.
    if (const std::string line = whoWields(words(), kind); !line.empty()) speakText(scene(), *shown, line);
    return putDown();
  }
  exchange(*source, *target);
  windows.CloseItemInfoWindow();
  finish();
  // What she took off, beside what she wears now.
  if (byButton && source != target) source->OpenItemInfoWindow("Item");
}

void ItemMoves::QuickUnEquip(InfoWindow& window) {
  Slot_Cntr* source = window.slot();
  const std::optional<PrincessType> shown = manager().InvPrincessType;
  if (!source || !source->isIn(SlotPlace::Equipment) || !shown) return;

  const int free = firstEmptyBagSlot(prefs());
  // Bag slots count from 1, so 0 means that none is free.
  if (free == 0) return speakWord(scene(), *shown, "BOX_NO_ENEMY");
  exchange(*source, part<BagView>().slot(free));
  auto& windows = part<ItemWindows>();
  if (&window == &windows.info()) {
    windows.CloseItemInfoWindow();
  } else {
    window.hide();
  }
  finish();
}

void ItemMoves::exchange(Slot_Cntr& source, Slot_Cntr& target) {
  if (&source == &target) return;
  // Must come before the records change, since it goes by what the two slots still hold.
  playSound(source, target);
  const auto receive = [&](Slot_Cntr& slot, const std::string& record, Item_Cntr* icon) {
    // An emptied slot loses its key instead of keeping an empty string.
    if (record.empty()) {
      prefs().erase(slot.SlotName);
    } else {
      prefs().setString(slot.SlotName, record);
    }
    if (icon) icon->layOn(slot);
  };
  // Set aside because source is overwritten first: with A in source and B in target, source
  // receives B, then target receives A from this copy. The icons are likewise fetched before
  // either one is laid anew.
  const std::string moved = prefs().getString(source.SlotName);
  Item_Cntr* const Draging_Item = source.icon();
  Item_Cntr* const Bottom_Item = target.icon();
  receive(source, prefs().getString(target.SlotName), Bottom_Item);
  receive(target, moved, Draging_Item);
  if (!Draging_Item) return;
  Draging_Item->mark(false);
  Draging_Item->bounce();
}

void ItemMoves::playSound(const Slot_Cntr& source, const Slot_Cntr& target) {
  const bool swap = !target.empty();
  // Whoever joins a team answers.
  if (target.isIn(SlotPlace::Team) || (swap && source.isIn(SlotPlace::Team))) {
    // If target is in the team, the card from source joins it; otherwise the swap sends target's
    // card there, and that one answers.
    return playGameSound(scene(),
                         "Princess_Click_" + (target.isIn(SlotPlace::Team) ? source : target).GetItemInfo().Type2);
  }
  const bool putOn = target.isIn(SlotPlace::Equipment) || (swap && source.isIn(SlotPlace::Equipment));
  playInterfaceSound(scene(), putOn ? "ItemSet" : "ItemDrop");
}

void ItemMoves::putDown() {
  auto& drag = part<DragState>();
  // After a refused drop this returns the icon to the slot it came from.
  if (drag.Draging_Item) drag.Draging_Item->layOn(*drag.Draging_Item->Slot);
  drag.Init();
}

void ItemMoves::finish() {
  putDown();
  manager().refreshPrincess();
  // While the item window is still open, the marks on the slots stay.
  if (auto& windows = part<ItemWindows>(); !windows.info().object().active()) windows.UnShowEquipSlot();
}

}  // namespace qv
