/*
 * Draws an item's icon on its slot and carries it through a drag. SetDragingItem lifts the icon
 * and enters it in the shared DragState, StartDrag strips its badges and marks where it could go,
 * and ItemToSlot ends the drag and draws it again. The icon holds no item of its own: it asks its
 * slot each time, so Slot must be set by layOn before anything else is called.
 */
#include "items/item_cntr.h"

#include "data/common.h"
#include "engine/engine.h"
#include "items/drag_state.h"
#include "items/item_windows.h"

namespace qv {
namespace {

// Also the sign by which ItemToSlot knows an icon that is still lifted.
constexpr int kLiftedOrder = 49;  // over every panel and window of the inventory
constexpr float kLiftedScale = 1.2f;

}  // namespace

void showUpgradeLevel(Object& label, int level) {
  label.setActive(level >= 1);
  label.text().set(fmt::format("+{}", level));
  label.text().color = Common::getItemUpgradeassColorText(level);
}

void Item_Cntr::expose(Operations<Item_Cntr>& ops) {
  ops.add("SetDragingItem", &Item_Cntr::SetDragingItem);
  ops.add("StartDrag", &Item_Cntr::StartDrag);
  ops.add("RayCastOnOff", &Item_Cntr::RayCastOnOff);
  ops.add("SetSelectedSlot", &Item_Cntr::SetSelectedSlot);
  ops.add("ItemToSlot", &Item_Cntr::ItemToSlot);
  ops.add("OpenItemInfoWindow", &Item_Cntr::OpenItemInfoWindow);
  ops.add("CloseItemInfoWindow", [](Item_Cntr& self) { self.Slot->object().call("CloseItemInfoWindow"); });
  ops.add("UpdateInfo", &Item_Cntr::UpdateInfo);
  // Taken, and without effect.
  for (const char* name : {"GetItemInfo", "ItemInfoWindowReset"}) ops.add(name, [](Item_Cntr&) {});
}

// Links slot and icon both ways. The scale fits the icon's width to the slot's: an icon 120 wide
// on a slot 90 wide at scale 1 gets 0.75.
void Item_Cntr::layOn(Slot_Cntr& slot) {
  Slot = slot;
  slot.icon_ = this;
  const Object& place = slot.object();
  object().attachTo(place.parent());
  object().order = place.order;
  object().position = place.position;
  object().scale = place.scale * (place.size.x / object().size.x);
}

// Templates differ in their badges, so one that is missing is passed over. The result is null for
// a hidden badge too, so callers dress only what is seen.
Object* Item_Cntr::badge(std::string_view name, bool shown) {
  Object* found = object().child(name);
  if (found) found->setActive(shown);
  return shown ? found : nullptr;
}

void Item_Cntr::show(const Item& item) {
  // A card's picture depends on her skin, which the formation knows.
  if (item.Type1 == ItemKind::Princess) return;
  object()["Img_Item"].image().setSprite(item.spritePath());
  // An item without a class compares below every grade and gets no glow.
  if (Object* glow = badge("Img_Class", item.Class > Grade::Normal)) {
    glow->image().color = Common::getItemClassColorBackLight(item.Class);
    (*glow)["Frame"].image().color = Common::getItemClassColorTextAndBorder(item.Class);
  }
  const bool hasValue = isWeapon(item.Type1) || isArmour(item.Type1);
  if (Object* type = badge("Img_Type", hasValue)) {
    type->image().setSprite(isWeapon(item.Type1) ? "Sprite/Item/Skill/ATK" : "Sprite/Item/Skill/DEF");
  }
  if (Object* value = badge("Txt_Value", hasValue)) value->text().set(floatText(item.Value + item.UpgradeValue));
  // Fetched without badge, since showUpgradeLevel decides itself whether the label is seen.
  if (Object* level = object().child("Txt_UpgradeLevel")) showUpgradeLevel(*level, item.UpgradeLevel);
  badge("Img_Lock", item.Lock_YN);
  badge("Txt_New", item.New_YN);
}

void Item_Cntr::UpdateInfo() {
  show(GetItemInfo());
  badge("Txt_UpgradeLevel", true);  // the colour of level 0 is clear
}

void Item_Cntr::mark(bool fits) { badge("Img_Here", fits); }

void Item_Cntr::bounce() {
  Object& picture = object()["Img_Item"];
  picture.scale = Vec2(1.45f);
  play(tween::scale(picture, Vec2(1), 0.25f).ease(Ease::OutBack).unscaled());
}

void Item_Cntr::SetDragingItem() {
  DragState& drag = DragState::in(scene());
  // A second icon cannot be lifted while one is under way. Init then clears a slot left selected
  // by an earlier drag, and must run before this icon is entered.
  if (drag.Draging_Item) return;
  drag.Init();
  drag.Draging_Item = this;
  object().setParent(&scene()["CanvasInv"]);
  object().order = kLiftedOrder;
  object().scale *= kLiftedScale;
  // Otherwise the lifted icon would catch the pointer in place of the slots beneath it.
  RayCastOnOff(false);
}

void Item_Cntr::StartDrag() {
  // All but Img_Here come back through show when the drag ends.
  for (const char* name : {"Txt_Value", "Txt_UpgradeLevel", "Img_Type", "Img_Lock", "Img_Here"}) badge(name, false);
  ItemWindows& windows = ItemWindows::in(scene());
  windows.CloseItemInfoWindow();
  windows.ShowEquipSlot(Slot.get());
}

void Item_Cntr::RayCastOnOff(bool OnOff) { object()["Hit"].graphic()->catches = OnOff; }

void Item_Cntr::ItemToSlot() {
  // An icon whose view was closed in mid-drag must not come back.
  if (object().doomed()) return;
  if (DragState::in(scene()).Draging_Item == this) {
    scene().call(kInventoryManager, "ItemToSlot");
  } else if (object().order == kLiftedOrder) {
    // Puts back the parent, order, position and scale that lifting changed.
    layOn(*Slot);  // the drag was called off under it
  } else {
    // Never lifted, so there is nothing to put back.
    return;
  }
  show(GetItemInfo());
}

void Item_Cntr::OpenItemInfoWindow(std::string_view Type) {
  // The slot must point at its reward before the window reads the item from it.
  if (Slot->isIn(SlotPlace::Reward)) Slot->pointAtReward();
  Slot->OpenItemInfoWindow(Type);
}

}  // namespace qv
