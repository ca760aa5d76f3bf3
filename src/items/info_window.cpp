#include "items/info_window.h"

#include "data/common.h"
#include "engine/engine.h"
#include "items/item_cntr.h"

namespace qv {

Slot_Cntr* InfoWindow::slot() const { return slot_ && window_->active() && !slot_->empty() ? slot_.get() : nullptr; }

void InfoWindow::show(Slot_Cntr& slot, ItemView view) {
  if (slot_ != &slot) setWindow_->hide();
  slot_ = slot;
  view_ = view;
  window_->show();
  refill();
}

void InfoWindow::show(const Goods& goods) {
  hide();
  view_ = ItemView::Reward;
  showHead(goods);
  showValue({});
  showOptions({});
  showButtons({});
  window_->show();
}

void InfoWindow::refill() {
  if (!slot()) return;
  const Item item = slot_->GetItemInfo();
  showHead({item.spritePath(), item.Name, replaceAll(item.Desc, "nextline", "\n"),
            Common::getItemClassColorTextAndBorder(item.Class.value_or(Grade::Normal))});
  showValue(item);
  showOptions(item);
  showButtons(item);
}

void InfoWindow::hide() {
  if (!window_) return;
  slot_ = nullptr;
  window_->hide();
  setWindow_->hide();
}

void InfoWindow::setHeight(float height) {
  (*this)["Shadow"].size.y += height - std::exchange((*this)["Plate"].size.y, height);
}

void InfoWindow::setLine(std::string_view name, bool shown, std::string_view text) {
  Object& line = (*this)[name];
  line.setActive(shown);
  line.text().set(shown ? text : "");
}

void InfoWindow::showHead(const Goods& head) {
  const ItemViewRow& layout = rowOf(view_);
  setHeight(layout.height);
  (*this)["Button_SetInfo"].position = layout.setButton;
  (*this)["Img_Item"].image().setSprite(head.sprite);
  (*this)["Img_ItemBox"].image().color = (*this)["Txt_ItemName"].text().color = head.color;
  setLine("Txt_ItemName", true, head.name);
  setLine("Txt_Desc", !head.description.empty(), head.description);
}

void InfoWindow::showValue(const Item& item) {
  const Words& words = window_->scene().game().words();
  const bool told = view_ != ItemView::Reward;
  setLine("Txt_ItemType_1", true, Common::getItemType1Name(item.Type1));
  setLine("Txt_DamageType", told && rowOf(item.Type1).group != ItemGroup::Other,
          Common::getOptionName(words, nameOf(isWeapon(item.Type1) ? Stat::Physics_Damage : Stat::Physics_Defence)));

  std::string value = floatText(item.Value);
  if (item.UpgradeValue != 0) value += fmt::format("<color=#1D9200FF>(+{})</color>", floatText(item.UpgradeValue));
  setLine("Txt_Damage", true, told ? value : "");
  setLine("Txt_Upgrade", told, fmt::format("{} : {}", words.text("UPGRADE_CAN_COUNT"), item.UpgradeCanCount));
  showUpgradeLevel((*this)["Txt_UpgradeLevel"], view_ == ItemView::Item ? item.UpgradeLevel : 0);
}

void InfoWindow::showOptions(const Item& item) {
  const Words& words = window_->scene().game().words();
  for (size_t index = 0; index < item.Options.size(); ++index) {
    const auto& [name, value] = item.Options[index];
    const bool shown = view_ != ItemView::Reward && !name.empty();
    (*this)[fmt::format("Img_Arrow_{}", index + 1)].setActive(shown);
    setLine(fmt::format("Txt_Option_{}", index + 1), shown,
            Common::getOptionName(words, name) + (value > 0 ? " + " : " - ") + Common::getOptionValue(name, value));
  }
}

void InfoWindow::showButtons(const Item& item) {
  const bool owned = view_ == ItemView::Item;
  (*this)["Button_Lock_On"].setActive(owned && item.Lock_YN);
  (*this)["Button_Lock_Off"].setActive(owned && !item.Lock_YN);
  (*this)["Button_ThrowItem"].setActive(owned && !item.Lock_YN);
  (*this)["Img_Arrow_Upgrade"].setActive(owned);
  (*this)["Button_Upgrade"].setActive(owned && item.UpgradeCanCount > 0);
  (*this)["Button_SetInfo"].setActive(item.SetNo != 0);
  (*this)["Button_UnEquip"].setActive(owned && slot_->isIn(SlotPlace::Equipment));
  if (!owned) (*this)["Button_Equip"].hide();
}

}  // namespace qv
