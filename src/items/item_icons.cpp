/*
 * Creates icons from templates and lays them on slots. Stored items and rewards both end in
 * showStored, which leaves an empty slot bare, while cards go straight to makeIcon and are not
 * drawn from an item. Rewards first have their slot pointed at the reward, since the item is read
 * through the slot.
 */
#include "items/item_icons.h"

#include "data/common.h"
#include "engine/engine.h"

namespace qv {
namespace {

// The old icon goes first, because layOn overwrites the slot's link to it.
Item_Cntr& makeIcon(Slot_Cntr& slot, std::string_view look) {
  slot.removeIcon();
  auto& icon = slot.scene().instantiate(look, slot.object().parent()).require<Item_Cntr>();
  icon.layOn(slot);
  return icon;
}

Item_Cntr* showStored(Slot_Cntr& slot, const Item& item, std::string_view look) {
  if (item.Code.empty()) {
    slot.removeIcon();
    return nullptr;
  }
  Item_Cntr& icon = makeIcon(slot, look);
  icon.show(item);
  return &icon;
}

Item_Cntr* showRolled(Object& place, std::string_view look) {
  auto& slot = place.require<Slot_Cntr>();
  slot.pointAtReward();
  const Item item = slot.GetItemInfo();
  // Coloured before the item is known to exist, so an empty slot gets the Normal frame.
  place["Img_Slot"].image().color = Common::getItemClassColorTextAndBorder(item.Class.value_or(Grade::Normal));
  return showStored(slot, item, look);
}

}  // namespace

Item_Cntr* showItem(Slot_Cntr& slot) { return showStored(slot, slot.GetItemInfo(), "Icon/Item"); }

Item_Cntr& makeCard(Object& slot) { return makeIcon(slot.require<Slot_Cntr>(), "Icon/Princess"); }

Item_Cntr* showReward(Object& slot, RewardLook look) {
  return showRolled(slot, look == RewardLook::Result ? "Icon/ResultItem" : "Icon/RewardItem");
}

Item_Cntr* showCountedReward(Object& slot, int count) {
  Item_Cntr* icon = showReward(slot, RewardLook::Preview);
  // Without a reward there is no icon to write the count on.
  if (!icon) return nullptr;
  icon->object()["Txt_Count"].text().set(std::to_string(count));
  for (const char* name : {"Txt_x", "Txt_Count"}) icon->object()[name].show();
  return icon;
}

}  // namespace qv
