/*
 * Ties a place on screen to the record stored under its name. onCreate derives the slot's kind
 * from the object's name, and from then on each look at the item reads the store again. A tap goes
 * through OpenItemInfoWindow, which opens a status, a box or the item window according to the item
 * found. The bag itself is reached through calls by name on the inventory manager.
 */
#include "items/slot_cntr.h"

#include "data/keys.h"
#include "engine/engine.h"
#include "items/drag_state.h"
#include "items/item_cntr.h"
#include "items/item_manager_cntr.h"
#include "items/item_windows.h"
#include "items/set_windows.h"
#include "shell/shell.h"

namespace qv {
namespace {

// The underscore in "Inv_" matters: names such as InvBatchPrincess_ and InvRewardItem_1 must not
// pass for the bag. A name that fits nothing else is taken as a reward slot.
SlotKind kindNamed(std::string_view name) {
  if (name.starts_with("Inv_")) return {SlotPlace::Bag};
  if (const auto slot = named<EquipSlot>(name)) return {SlotPlace::Equipment, rowOf(*slot).takes};
  for (const TeamType team : allOf<TeamType>()) {
    for (const BattlePosition position : allOf<BattlePosition>()) {
      if (name == keys::teamSlot(team, position)) return {.place = SlotPlace::Team, .position = position};
    }
  }
  return {name.starts_with("InvBatchPrincess_") ? SlotPlace::Bench : SlotPlace::Reward};
}

}  // namespace

void Slot_Cntr::expose(Operations<Slot_Cntr>& ops) {
  ops.add("SetSelectedSlot", &Slot_Cntr::SetSelectedSlot);
  ops.add("OpenItemInfoWindow", &Slot_Cntr::OpenItemInfoWindow);
  ops.add("OpenItemBox", [](Slot_Cntr& self, std::string_view grade) {
    if (const auto known = named<Grade>(grade)) self.OpenItemBox(*known);
  });
  ops.add("CloseItemInfoWindow", [](Slot_Cntr& self) { ItemWindows::in(self.scene()).info().hide(); });
  ops.add("CloseItemInfoWindow_Princess", [](Slot_Cntr& self) { ItemWindows::in(self.scene()).compare().hide(); });
  ops.add("ClickPrincessSlot", &Slot_Cntr::ClickPrincessSlot);
  ops.add("GetItemInfo", [](Slot_Cntr&) {});  // a call by name has no way to answer
}

void Slot_Cntr::onCreate() {
  SlotName = object().name;
  SlotType = kindNamed(SlotName);
}

bool Slot_Cntr::empty() const { return prefs().getString(SlotName).empty(); }

// An icon counts only while it is alive, not marked for destruction and still naming this slot as
// its own.
Item_Cntr* Slot_Cntr::icon() const {
  return icon_ && !icon_->object().doomed() && icon_->Slot == this ? icon_.get() : nullptr;
}

void Slot_Cntr::closeRewardWindow() {
  if (!isIn(SlotPlace::Reward) || !icon()) return;
  InfoWindow& window = ItemWindows::in(scene()).info();
  if (window.showsFrom(SlotPlace::Reward)) window.hide();
}

void Slot_Cntr::removeIcon() {
  // This must come before the icon is destroyed, because closeRewardWindow does nothing once
  // icon() is null.
  closeRewardWindow();
  if (Item_Cntr* lying = icon()) lying->object().destroy();
}

void Slot_Cntr::pointAtReward() {
  const auto dungeon = named<Dungeon>(prefs().getString(keys::DungeonType));
  // Starting from the object's name again keeps suffixes from piling up over repeated calls.
  // InvRewardItem_1 becomes InvRewardItem_1_J_2 for a dungeon named J at difficulty 2, and stays
  // bare if no dungeon is stored.
  SlotName = object().name;
  if (dungeon) SlotName += fmt::format("_{}_{}", nameOf(*dungeon), prefs().getInt(keys::difficulty(*dungeon)));
}

void Slot_Cntr::SetSelectedSlot() {
  DragState& drag = DragState::in(scene());
  // Outside a drag the last selected slot is left as it is.
  if (drag.Draging_Item) drag.Selected_Slot = this;
}

void Slot_Cntr::ClickPrincessSlot() {
  // The kind must be set before ShowSameTypeItem, which reads it. The bag is opened before marking
  // because opening replaces its icons, and marks made earlier would be lost with them.
  ItemWindows::in(scene()).ClickedSlotType = SlotType.takes;
  scene().call(kInventoryManager, "OpenInventory");
  scene().call(kInventoryManager, "ShowSameTypeItem");
}

void Slot_Cntr::OpenItemInfoWindow(std::string_view ItemType) {
  ItemWindows& windows = ItemWindows::in(scene());
  // Done for every kind of tap, so that a set's sheet does not stay over a window whose content
  // changes.
  SetWindows::in(scene()).CloseSetInfoWindow();
  const Item item = GetItemInfo();
  if (item.Type1 == ItemKind::Princess) {
    windows.CloseItemInfoWindow();
    scene().call(kInventoryManager, "OpenPrincessStatus", item.Type2);
  } else if (item.Type1 == ItemKind::Box) {
    windows.CloseItemInfoWindow();
    if (const auto grade = item.boxGrade()) OpenItemBox(*grade);
  } else if (!empty()) {
    // An unknown view name falls back to Result.
    windows.open(*this, named<ItemView>(ItemType).value_or(ItemView::Result));
  }
}

void Slot_Cntr::OpenItemBox(Grade ItemClass) {
  const std::optional<Item> item = Item_Manager_Cntr::in(scene()).MakeItemByClass(ItemClass);
  // Nothing has been written yet, so the box stays in its slot if no item could be made.
  if (!item) return;
  playGameSound(scene(), "ItemBoxOpen");
  // The item takes over the box's key, which uses up the box.
  prefs().setString(SlotName, item->GetItemInfoByString());
  // Reopening rebuilds the bag's icons from the store, so the icon that bounces next is the new
  // item's.
  scene().call(kInventoryManager, "OpenInventory");
  if (Item_Cntr* revealed = icon()) revealed->bounce();
  // What came out is shown at once, as if the player had tapped it.
  if (!empty()) ItemWindows::in(scene()).open(*this, ItemView::Item);
}

}  // namespace qv
