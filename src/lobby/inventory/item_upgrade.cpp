/*
 * Upgrades an item for stones of its set, behind a confirmation window. OpenConfirmUpgrade notes
 * in UpgradeType which item window it was opened for and shows the price and the stones held.
 * Upgrade finds the item through that pointer, tests the price, writes the new record and stone
 * count, and then opens the confirmation again with the new figures. CloseConfirmUpgrade points
 * UpgradeType back at the main item window.
 */
#include "lobby/inventory/item_upgrade.h"

#include <cmath>

#include "data/arithmetic.h"
#include "data/common.h"
#include "data/keys.h"
#include "items/item_cntr.h"
#include "items/item_windows.h"
#include "shell/shell.h"

namespace qv {
namespace {

void showStones(const Object& row, int setNo, int count) {
  row["Img_Material"].image().setSprite(stoneSprite(setNo));
  // The space at the end is part of the child's name, and the lookup needs it.
  row["Txt_Count "].text().set(std::to_string(count));
}

}  // namespace

int upgradeCost(const Item& item) {
  // At level 3 with an upgrade number of 2 the cost is 3 + 2 * 2 = 7. A negative level counts as
  // 0.
  return saturated(int64_t{std::max(item.UpgradeLevel, 0)} + 2 * Common::getUpgradeNo(item.Class));
}

// Goes by the base Value, which Upgrade leaves alone, so the gain does not compound: 45 gives 4.5,
// rounded up to 5 at each step.
float upgradeGain(const Item& item) { return std::ceil(item.Value / 10); }

void ItemUpgrade::expose(Operations<ItemUpgrade>& ops) {
  for (const WindowSide& side : kWindowSides) {
    ops.add(side.name("OpenConfirmUpgrade"),
            [&side](ItemUpgrade& self) { self.OpenConfirmUpgrade(side.of(self.scene())); });
    ops.add(side.name("ButtonClick_OpenConfirmUpgrade"), [&side](ItemUpgrade& self) {
      clickOpen(self.scene());
      self.OpenConfirmUpgrade(side.of(self.scene()));
    });
  }
  ops.add("CloseConfirmUpgrade", &ItemUpgrade::CloseConfirmUpgrade);
  ops.add("ButtonClick_CloseConfirmUpgrade", clicking(clickClose, &ItemUpgrade::CloseConfirmUpgrade));
  ops.add("Upgrade", &ItemUpgrade::Upgrade);
}

void ItemUpgrade::onCreate() {
  confirm_ = scene()["CanvasItemInfo/Confirm_Upgrade"];
  InvHave_Material = scene()["CanvasItemInfo/InvHave_Material"];
}

void ItemUpgrade::OpenConfirmUpgrade(InfoWindow& window) {
  if (!window.slot()) return;
  part<ItemWindows>().UpgradeType = &window;
  const Item item = window.slot()->GetItemInfo();
  const std::string set = Common::getSetItemFirstName(words(), item.SetNo);
  const int held = prefs().getInt(keys::stones(item.SetNo));

  Object& confirm = *confirm_;
  confirm["Img_ItemBox"].image().color = Common::getItemClassColorTextAndBorder(item.Class);
  confirm["Img_Item"].image().setSprite(item.spritePath());
  showUpgradeLevel(confirm["Txt_UpgradeLevel"], item.UpgradeLevel);
  confirm["Txt_Confirm"].text().set(set + " " + words().text("CONFIRM_UPGRADE"));
  showStones(confirm["MaterialInfo"], item.SetNo, upgradeCost(item));
  // Needs both enough stones and an upgrade left; Upgrade tests the same two conditions.
  confirm["Button_Yes"].button().setEnabled(held >= upgradeCost(item) && item.UpgradeCanCount > 0);
  confirm.show();

  const Object& holding = (*InvHave_Material)["Info"];
  holding["Txt_Name"].text().set(fmt::format("{} {} {}", words().text("HOLDING"), set, words().text("UPGRADE_STON")));
  showStones(holding, item.SetNo, held);
  InvHave_Material->show();
}

void ItemUpgrade::CloseConfirmUpgrade() {
  auto& windows = part<ItemWindows>();
  // Upgrade dereferences this pointer, so it goes back to the main window and is not set to null.
  windows.UpgradeType = &windows.info();
  confirm_->hide();
  (*confirm_)["Flash"].hide();
  InvHave_Material->hide();
}

void ItemUpgrade::Upgrade() {
  auto& windows = part<ItemWindows>();
  InfoWindow& window = *windows.UpgradeType;
  Slot_Cntr* slot = window.slot();
  if (!slot) return;
  Item item = slot->GetItemInfo();
  const int held = prefs().getInt(keys::stones(item.SetNo));
  const int cost = upgradeCost(item);
  std::vector<std::string_view> refusals;
  // Tested again because Upgrade can also be called by name, without the button. Both reasons may
  // apply, and then both are spoken.
  if (held < cost) refusals.emplace_back("NEED_MORE_STON");
  if (item.UpgradeCanCount <= 0) refusals.emplace_back("MASTER_UPGRADE");
  if (!refusals.empty()) return speakWords(scene(), kHallSpeaker, refusals);

  playInterfaceSound(scene(), "Upgrade");
  play(tween::shake(*scene().camera(), Vec2(0.5f), 0.1f));
  --item.UpgradeCanCount;
  // The cost was worked out at the old level, so raising the level here does not change what is
  // paid.
  grow(item.UpgradeLevel, 1);
  item.UpgradeValue += upgradeGain(item);
  // The record and the stones are both written before the windows are redrawn, because
  // OpenConfirmUpgrade reads them afresh.
  prefs().setString(slot->SlotName, item.GetItemInfoByString());
  prefs().setInt(keys::stones(item.SetNo), held - cost);

  // The main item window may show a different slot from the one upgraded, so it is reopened for
  // its own.
  if (Slot_Cntr* shown = windows.info().slot()) shown->OpenItemInfoWindow("Item");
  windows.refresh(*slot);
  // Shows the price of the next step, which is one stone higher with the level: after a cost of 7
  // it asks for 8.
  OpenConfirmUpgrade(window);
  (*confirm_)["Flash"].hide();
  (*confirm_)["Flash"].show();
  if (slot->isIn(SlotPlace::Equipment)) manager().refreshPrincess();
}

}  // namespace qv
