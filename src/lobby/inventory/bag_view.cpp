/*
 * Shows the bag's slots in a scrolling list and keeps them in step with the store. Opening always
 * goes through closing, which removes the old icons, and then loads each slot again, so it also
 * serves to redraw an open bag. Sorting rewrites the records and ends with such a redraw. The kind
 * to mark comes from ItemWindows, where a tap on an equipment slot has left it.
 */
#include "lobby/inventory/bag_view.h"

#include <algorithm>

#include "data/keys.h"
#include "engine/core/lookup.h"
#include "items/item_icons.h"
#include "items/item_windows.h"
#include "lobby/inventory/discards.h"
#include "lobby/inventory/goods_panel.h"
#include "shell/shell.h"

namespace qv {
namespace {

constexpr float kScrollStep = 200;

struct SortOrder {
  std::string_view name;
  bool (*before)(const Item&, const Item&);
};

// Each order puts the larger first, so types run backwards through the alphabet. The comparisons
// have to stay strict, as the sort requires it.
constexpr SortOrder kSortOrders[] = {
    {"SetNo", [](const Item& a, const Item& b) { return a.SetNo > b.SetNo; }},
    {"Value", [](const Item& a, const Item& b) { return a.Value + a.UpgradeValue > b.Value + b.UpgradeValue; }},
    {"Type", [](const Item& a, const Item& b) { return rowOf(a.Type1).name > rowOf(b.Type1).name; }},
};

}  // namespace

void BagView::expose(Operations<BagView>& ops) {
  ops.add("OpenInventory", &BagView::OpenInventory);
  ops.add("CloseInventory", &BagView::CloseInventory);
  ops.add("ButtonClick_OpenInventory", &BagView::ButtonClick_OpenInventory);
  ops.add("LoadInvItem", &BagView::LoadInvItem);
  ops.add("InvCommoDragOn", [](BagView& self) { self.list_->scrolls = false; });
  ops.add("InvCommoDragOff", [](BagView& self) { self.list_->scrolls = true; });
  ops.add("CommonInvScroll", &BagView::CommonInvScroll);
  ops.add("CheckCommonInvPositionUp", &BagView::checkScrollBounds);
  ops.add("CheckCommonInvPositionDown", &BagView::checkScrollBounds);
  ops.add("AlignItem", &BagView::AlignItem);
  ops.add("ShowSameTypeItem", &BagView::ShowSameTypeItem);
  ops.add("UnShowSameTypeItem", &BagView::UnShowSameTypeItem);
}

// Slots are collected in the order of their numbers, and AlignItem relies on that order when it
// fills the bag from the front.
void BagView::onCreate() {
  InvCommon = manager().panel("InvCommon");
  list_ = (*InvCommon)["Scroll_View/Viewport"].require<ScrollView>();
  for (int number = 1; number <= InvCommonSize; ++number) {
    slots_.push_back(&list_->content()[keys::bag(number)].require<Slot_Cntr>());
  }
}

void BagView::OpenInventory() {
  part<Discards>().showTicks();
  // Tested before CloseInventory hides the panel; afterwards it would hold every time, and each
  // redraw would play the sound.
  if (!InvCommon->active()) playGameSound(scene(), "InventoryOpen");
  CloseInventory(false);
  InvCommon->show();
  // Beside a princess's status the bag is part of her screen, whose own close button stands in this one's place.
  (*InvCommon)["Button_Close"].setActive(!manager().InvPrincessType);
  // Scrolling is switched on again here in case it was left off by InvCommoDragOn.
  list_->scrolls = true;
  manager().CheckBlur();
  LoadInvItem();
}

void BagView::CloseInventory(bool withSound) {
  if (withSound) playGameSound(scene(), "InventoryClose");
  InvCommon->hide();
  manager().CheckBlur();
  for (Slot_Cntr* place : slots_) place->removeIcon();
  part<GoodsPanel>().putAway();
  auto& windows = part<ItemWindows>();
  // A window that shows something from elsewhere, such as a worn item, stays open.
  if (windows.info().showsFrom(SlotPlace::Bag)) windows.CloseItemInfoWindow();
}

void BagView::ButtonClick_OpenInventory() { InvCommon->active() ? CloseInventory(true) : OpenInventory(); }

void BagView::LoadInvItem() {
  for (Slot_Cntr* place : slots_) showItem(*place);
}

void BagView::CommonInvScroll(std::string_view Type) {
  if (Type != "Up" && Type != "Down") return;
  // The move may carry the list past its end. The check after the tween only adds the sound.
  Object& content = list_->content();
  const float to = content.position.y + (Type == "Up" ? kScrollStep : -kScrollStep);
  play(tween::moveLocalY(content, to, 0.1f).onComplete([this] { checkScrollBounds(); }));
}

void BagView::checkScrollBounds() {
  // The view itself brings the list back.
  if (list_->atAnEnd()) playInterfaceSound(scene(), "ItemDrop");
}

// Items are gathered in memory while every slot's record is erased, then written back without
// gaps. Items in slots 2, 5 and 9 end up in slots 1 to 3. There can be no more items than slots,
// so the index stays in range.
void BagView::AlignItem(std::string_view AlignType) {
  clickOpen(scene());
  std::vector<Item> items;
  for (const Slot_Cntr* place : slots_) {
    if (Item item = place->GetItemInfo(); !item.Code.empty()) items.push_back(std::move(item));
    prefs().erase(place->SlotName);
  }
  // An unknown order leaves the items in their sequence but still closes the gaps.
  const SortOrder* order = findRow(kSortOrders, AlignType, &SortOrder::name);
  // A stable sort keeps items that compare equal in the order they had in the bag.
  if (order) std::ranges::stable_sort(items, order->before);
  for (size_t index = 0; index < items.size(); ++index) {
    prefs().setString(slots_[index]->SlotName, items[index].GetItemInfoByString());
  }
  if (!items.empty()) playInterfaceSound(scene(), "ItemDrop");
  OpenInventory();
}

void BagView::ShowSameTypeItem() { markItems(part<ItemWindows>().ClickedSlotType); }

void BagView::markItems(ItemKind kind) {
  // The search starts at the panel's parent, so icons in neighbouring panels are marked or cleared
  // too. None clears every mark.
  InvCommon->parent()->each<Item_Cntr>([&](Item_Cntr& icon) {
    // Icons removed by a redraw just before can still be found here, and they are passed over.
    if (!icon.object().doomed()) icon.mark(kind != ItemKind::None && icon.GetItemInfo().Type1 == kind);
  });
}

}  // namespace qv
