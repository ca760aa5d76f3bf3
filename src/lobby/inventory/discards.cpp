/*
 * Turns items into stones of their sets and keeps the lock that ThrowAll respects. A throw takes
 * two calls by name: Step_1 only asks for confirmation, Step_2 does the work. Single and mass
 * throws both end in discard, which pays the stones, erases the record and removes the icon. The
 * grade ticks decide what ThrowAll takes; they are kept as flags in the prefs, saved shortly after
 * a change and read back by showTicks.
 */
#include "lobby/inventory/discards.h"

#include "data/arithmetic.h"
#include "data/keys.h"
#include "items/item_windows.h"
#include "lobby/inventory/bag_view.h"
#include "shell/shell.h"

namespace qv {

void Discards::expose(Operations<Discards>& ops) {
  for (const WindowSide& side : kWindowSides) {
    ops.add(side.name("LockOnItem"), [&side](Discards& self) { self.setLock(side.of(self.scene()), true); });
    ops.add(side.name("LockOffItem"), [&side](Discards& self) { self.setLock(side.of(self.scene()), false); });
    ops.add(side.name("ThrowItem") + "_Step_1", [&side](Discards& self) {
      if (!side.of(self.scene()).slot()) return;
      clickOpen(self.scene());
      askToConfirm(self.scene(), *named<Confirmation>(side.name("ThrowItem")));
    });
    ops.add(side.name("ThrowItem") + "_Step_2",
            [&side](Discards& self) { self.ThrowItem_Step_2(side.of(self.scene())); });
  }
  ops.add("ThrowAll_Step_1", [](Discards& self) {
    clickOpen(self.scene());
    askToConfirm(self.scene(), Confirmation::ThrowAll);
  });
  ops.add("ThrowAll_Step_2", &Discards::ThrowAll_Step_2);
  ops.add("InvenToggle", &Discards::InvenToggle);
  ops.add("SaveTrashToggle", &Discards::SaveTrashToggle);
}

void Discards::setLock(const InfoWindow& window, bool locked) {
  Slot_Cntr* slot = window.slot();
  if (!slot) return;
  playInterfaceSound(scene(), locked ? "LockOn" : "LockOff");
  prefs().setString(slot->SlotName, withLock(prefs().getString(slot->SlotName), locked));
  part<ItemWindows>().refresh(*slot);
  if (slot->isIn(SlotPlace::Equipment)) manager().refreshPrincess();
}

void Discards::ThrowItem_Step_2(InfoWindow& window) {
  Slot_Cntr* slot = window.slot();
  if (!slot) return;
  playInterfaceSound(scene(), "Trash");
  discard(*slot);
  if (slot->isIn(SlotPlace::Equipment)) manager().refreshPrincess();
}

void Discards::ThrowAll_Step_2() {
  playInterfaceSound(scene(), "Trash");
  bool any = false;
  for (int number = 1; number <= InvCommonSize; ++number) {
    Slot_Cntr& slot = part<BagView>().slot(number);
    const Item item = slot.GetItemInfo();
    // An item without a Class is passed over first, because the next test dereferences it. Locked
    // items and boxes stay even if their grade is ticked.
    if (!item.Class || !tick(*item.Class).on() || item.Lock_YN || item.Type1 == ItemKind::Box) continue;
    discard(slot);
    any = true;
  }
  if (any) playInterfaceSound(scene(), "Trash");
}

void Discards::discard(Slot_Cntr& slot) {
  for (const WindowSide& side : kWindowSides) {
    // A window that shows this slot is hidden before its item goes.
    if (side.of(scene()).slot() == &slot) side.of(scene()).hide();
  }
  // Read before the erase below, since the payment needs the set and the level.
  const Item item = slot.GetItemInfo();
  // Level 0 pays 1 stone and level 3 pays 4; a negative level counts as 0. The sum is made in 64
  // bits, so adding one cannot overflow.
  prefs().addInt(keys::stones(item.SetNo), saturated(int64_t{std::max(item.UpgradeLevel, 0)} + 1));
  prefs().erase(slot.SlotName);
  slot.removeIcon();
}

Toggle& Discards::tick(Grade grade) const {
  return manager().panel("InvCommon")["TrashAll/Toggle_" + nameOf(grade)].toggle();
}

void Discards::showTicks() {
  // A tick that is about to be stored must survive a rebuild of the bag.
  if (pending("SaveTrashToggle")) return;
  for (const Grade grade : allOf<Grade>()) tick(grade).setOn(prefs().getFlag(keys::trash(grade)));
}

void Discards::InvenToggle() {
  clickOpen(scene());
  // The save waits under the same name that showTicks asks pending about, so the two names must
  // match.
  after("SaveTrashToggle", 0.1f, [this] { SaveTrashToggle(); });
}

void Discards::SaveTrashToggle() {
  for (const Grade grade : allOf<Grade>()) prefs().setFlag(keys::trash(grade), tick(grade).on());
}

}  // namespace qv
