/*
 * Fills, places and closes the item window and the compare window beside it. A tapped slot goes
 * through open, which shows its item, clears its new mark and, for a bag item over a princess's
 * status, also lights the matching equipment slots and shows the worn item. Goods and stones have
 * no slot and use the item window alone. The equipment panel is looked up at each use, and where
 * it is missing the steps that need it are skipped.
 */
#include "items/item_windows.h"

#include "data/common.h"
#include "data/sets.h"
#include "engine/engine.h"
#include "items/drag_state.h"
#include "items/item_cntr.h"
#include "items/item_manager_cntr.h"
#include "items/set_windows.h"
#include "shell/shell.h"

namespace qv {
namespace {

// The two places between the equipment and the bag, which leave both within reach.
constexpr float kBesideEquipment = -153;
constexpr float kBesideBag = 153;

}  // namespace

std::string stoneSprite(int setNo) { return "Sprite/Item/Material/" + stoneCode(setNo); }

ItemWindows& ItemWindows::in(Scene& scene) { return scene[kInventoryManager].require<ItemWindows>(); }

void ItemWindows::expose(Operations<ItemWindows>& ops) {
  ops.add("ShowSetItemInfoForItemInven",
          [](ItemWindows& self) { SetWindows::in(self.scene()).ShowSetItemInfoForItemInven(); });
  ops.add("NotNew", &ItemWindows::NotNew);
  ops.add("ShowEquipSlot", [](ItemWindows& self) { self.ShowEquipSlot(self.info_.slot()); });
  ops.add("UnShowEquipSlot", &ItemWindows::UnShowEquipSlot);
  ops.add("CloseItemInfoWindow", &ItemWindows::CloseItemInfoWindow);
  // This hides the compare window alone. The item window and the marks on the equipment slots
  // stay.
  ops.add("CloseItemInfoWindow_Princess", [](ItemWindows& self) { self.compare_.hide(); });
  ops.add("ButtonClick_CloseItemInfoWindow", clicking(clickClose, &ItemWindows::CloseItemInfoWindow));
  ops.add("ButtonClick_CloseItemInfoWindow_Princess", [](ItemWindows& self) {
    clickClose(self.scene());
    self.compare_.hide();
  });
}

// A scene may lack one of the windows, and its InfoWindow then stays as constructed. The accessors
// return references, so the members are assigned in place and UpgradeType goes on pointing at
// info_.
void ItemWindows::onCreate() {
  const Object& canvas = scene()["CanvasItemInfo"];
  for (const WindowSide& side : kWindowSides) {
    if (Object* window = canvas.child(side.name("ItemInfoWindow"))) {
      (this->*side.window)() = InfoWindow(*window, canvas[side.name("SetInfoWindow")]);
    }
  }
}

// Null where the object has no equipment panel, so callers must test the result.
Wardrobe* ItemWindows::wardrobe() const { return object().get<Wardrobe>(); }

void ItemWindows::open(Slot_Cntr& slot, ItemView view) {
  clickOpen(scene());
  info_.show(slot, view);
  // This must follow show, because NotNew takes its slot from the item window.
  NotNew();

  Wardrobe* equipment = wardrobe();
  // In battle the window stays above the rewards.
  const bool onTheLeft = slot.isIn(SlotPlace::Equipment) && UpgradeType != &compare_;
  // Without an equipment panel the window keeps the place it has in the scene.
  if (equipment) info_.object().position.x = onTheLeft ? kBesideEquipment : kBesideBag;
  // Only an item in the bag can be put on, and only while a princess's status is open to receive
  // it.
  const bool wearable = slot.isIn(SlotPlace::Bag) && equipment && equipment->princessShown();
  info_.object()["Button_Equip"].setActive(wearable);
  info_.showHint();
  if (!wearable) return;
  ShowEquipSlot(&slot);
  // She may have no slot for this kind, or nothing in it. Either way there is nothing to compare.
  Slot_Cntr* worn = equipment->slotFor(slot.GetItemInfo().Type1);
  if (worn && !worn->empty()) compare_.show(*worn, view);
}

void ItemWindows::showGoods(const Goods& goods) {
  // Closing first also takes away the compare window and the slot marks, which belong to the item
  // shown before.
  CloseItemInfoWindow();
  info_.show(goods);
  // Beside the list it came from; over a princess's status, on her figure, clear of the panels with texts.
  const Wardrobe* equipment = wardrobe();
  info_.object().position.x = equipment && equipment->princessShown() ? kBesideEquipment : kBesideBag;
}

void ItemWindows::showStone(int setNo) {
  const std::string set = Common::getSetItemFirstNameForSetApply(words(), setNo);
  showGoods({stoneSprite(setNo), set + words().text("FOR_STONE"), set + words().text("USE_STONE_FOR"),
             Common::getItemClassColorTextAndBorder(Item_Manager_Cntr::in(scene()).catalog().gradeOfSet(setNo)),
             setNo});
}

void ItemWindows::refresh(Slot_Cntr& slot) {
  if (Item_Cntr* icon = slot.icon()) icon->UpdateInfo();
  for (InfoWindow* window : {&info_, &compare_}) {
    if (window->slot() == &slot) window->refill();
  }
}

// Nothing happens when the window shows goods without a slot, or a reward, whose record is left
// untouched. Otherwise the record is rewritten under the slot's own key before its icon is told to
// update.
void ItemWindows::NotNew() {
  Slot_Cntr* slot = info_.slot();
  if (!slot || slot->isIn(SlotPlace::Reward)) return;
  prefs().setString(slot->SlotName, withoutNewMark(prefs().getString(slot->SlotName)));
  if (Item_Cntr* icon = slot->icon()) icon->UpdateInfo();
}

void ItemWindows::ShowEquipSlot(const Slot_Cntr* source) {
  // Without a source the kind is None, which is how UnShowEquipSlot puts the marks out.
  if (Wardrobe* equipment = wardrobe()) equipment->markSlotsFor(source ? source->GetItemInfo().Type1 : ItemKind::None);
}

void ItemWindows::CloseItemInfoWindow() {
  info_.hide();
  compare_.hide();
  UnShowEquipSlot();
  // The skin window lies beside the item window under the same parent, and a scene need not have
  // one.
  if (Object* skinPreview = info_.object().parent()->child("SkinInfoWindow")) skinPreview->hide();
}

}  // namespace qv
