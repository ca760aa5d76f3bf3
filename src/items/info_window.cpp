/*
 * Fills a window with one item, either read from a slot or handed over as goods without a record.
 * Both ways set view_ first and then go through showHead, which puts the layout back to that
 * view's defaults, so changes made for the last item do not linger. Goods then adjust the height
 * and some lines, while refill adds value, options and buttons from the slot's item. At most one
 * of slot_ and stone_ is set at a time.
 */
#include "items/info_window.h"

#include "data/common.h"
#include "engine/engine.h"
#include "items/item_cntr.h"

namespace qv {
namespace {
// Down to the description.
constexpr float kGoodsHeight = 250;
// Between the picture and what stands beside or below it, and at the window's edges.
constexpr float kGap = 14;
constexpr float kSetButtonHeight = 46;
}  // namespace

// The scene's own layout is remembered here because showing goods moves and widens these lines,
// and showHead must be able to put them back.
InfoWindow::InfoWindow(Object& window, Object& setWindow) : window_(&window), setWindow_(&setWindow) {
  const Object& description = window["Txt_Desc"];
  descriptionAt_ = description.position;
  descriptionSize_ = description.size;
  effectX_ = window["Txt_DamageType"].position.x;
  effectWidth_ = window["Txt_DamageType"].size.x;
}

// slot_ is tested first, so a window that was never set up is not touched.
Slot_Cntr* InfoWindow::slot() const { return slot_ && window_->active() && !slot_->empty() ? slot_.get() : nullptr; }

void InfoWindow::show(Slot_Cntr& slot, ItemView view) {
  // Compared before slot_ changes: showing the same slot again leaves the set window open.
  if (slot_ != &slot) setWindow_->hide();
  slot_ = slot;
  stone_ = 0;
  view_ = view;
  // Must come before refill, which does nothing while slot() finds the window inactive.
  window_->show();
  cover(view != ItemView::Item);
  refill();
}

void InfoWindow::show(const Goods& goods) {
  // Comes before the fields are set, since it clears stone_. It also drops the slot, so a later
  // refill leaves the goods alone.
  hide();
  view_ = ItemView::Reward;
  stone_ = goods.stone;
  showHead(goods);
  clearNumbers();
  (*this)["Txt_ItemType_1"].text().set(goods.kind);
  if (goods.kind.empty()) {
    // The window ends under the picture, or under the set button below it.
    placeDescription(true);
    const Object& box = (*this)["Img_ItemBox"];
    const float top = (*this)["Plate"].position.y, under = box.position.y - box.size.y / 2 - kGap;
    (*this)["Button_SetInfo"].position = {0, under - kSetButtonHeight / 2};
    // With the plate's top at 150 and a picture 80 high at 100, under is 100 - 40 - 14 = 46 and
    // the height 150 - 46 + 2 = 106. A stone adds 46 + 14 for its button, which makes 166.
    setHeight(top - under + (goods.stone != 0 ? kSetButtonHeight + kGap : 0) + 2);
  } else {
    setHeight(kGoodsHeight);
    // Goods have no lock, so the line may run as wide as the value under it.
    Object& effect = (*this)["Txt_DamageType"];
    const Object& value = (*this)["Img_Damage"];
    // The line keeps its left edge and is stretched to the value's right edge. If it is 100 wide
    // at -20 and the value 80 wide at 30, the edges are -70 and 70, so it becomes 140 wide at 0.
    const float left = effectX_ - effectWidth_ / 2, right = value.position.x + value.size.x / 2;
    effect.position.x = (left + right) / 2;
    effect.size.x = right - left;
    effect.text().set(goods.effect);
    (*this)["Img_Damage"].setActive(!goods.amount.empty());
    (*this)["Txt_Damage"].text().set(goods.amount);
  }
  // An otherwise empty item carries the set number, so goods share the button rules of a reward.
  showButtons({.SetNo = goods.stone});
  window_->show();
}

void InfoWindow::refill() {
  // An emptied slot leaves the window as it was; it is not hidden here.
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
  stone_ = 0;
  window_->hide();
  setWindow_->hide();
  cover(false);
}

void InfoWindow::cover(bool shown) const {
  if (Object* cover = window_->parent() ? window_->parent()->child("Cover") : nullptr) cover->setActive(shown);
}

// The exchange sets the plate's height and hands back the old one, so the shadow changes by the
// difference and keeps its margin. From 530 to 320 both lose 210.
void setSheetHeight(const Object& sheet, float height) {
  sheet["Shadow"].size.y += height - std::exchange(sheet["Plate"].size.y, height);
}

void InfoWindow::setHeight(float height) {
  setSheetHeight(*window_, height);
  (*this)["Divider"].setActive(height > kGoodsHeight);
}

void InfoWindow::placeDescription(bool beside) {
  Object& description = (*this)["Txt_Desc"];
  description.position = descriptionAt_;
  description.size = descriptionSize_;
  if (!beside) return;
  const Object& box = (*this)["Img_ItemBox"];
  // It may reach a little above and below the picture, short of the title and of what stands under it.
  constexpr float kReach = 8;
  // With a picture 100 wide at -150, left is -150 + 50 + 14 - 2 = -88. A description 400 wide at 0
  // ends at 200, so it becomes 288 wide at 56.
  const float left = box.position.x + box.size.x / 2 + kGap - 2, right = descriptionAt_.x + descriptionSize_.x / 2;
  description.position = {(left + right) / 2, box.position.y};
  description.size = {right - left, box.size.y + 2 * kReach};
}

// A hidden line is emptied too, so no text of the last item stays in it.
void InfoWindow::setLine(std::string_view name, bool shown, std::string_view text) {
  Object& line = (*this)[name];
  line.setActive(shown);
  line.text().set(shown ? text : "");
}

void InfoWindow::setOption(size_t index, bool shown, std::string_view text) {
  (*this)[fmt::format("Img_Arrow_{}", index + 1)].setActive(shown && !text.empty());
  setLine(fmt::format("Txt_Option_{}", index + 1), shown, text);
}

void InfoWindow::showHead(const Goods& head) {
  const ItemViewRow& layout = rowOf(view_);
  // Goods override this height afterwards, so it must be set before their own.
  setHeight(layout.height);
  (*this)["Button_SetInfo"].position = layout.setButton;
  placeDescription(false);
  (*this)["Txt_DamageType"].position.x = effectX_;
  (*this)["Txt_DamageType"].size.x = effectWidth_;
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
  // The upgrade's share stands apart from the base value here, whereas the icon on the slot shows
  // their sum.
  if (item.UpgradeValue != 0) value += fmt::format("<color=#1D9200FF>(+{})</color>", floatText(item.UpgradeValue));
  (*this)["Img_Damage"].setActive(told);
  setLine("Txt_Damage", true, told ? value : "");
  setLine("Txt_Upgrade", told, fmt::format("{} : {}", words.text("UPGRADE_CAN_COUNT"), item.UpgradeCanCount));
  // Level 0 hides the label, which is how rewards and results go without one.
  showUpgradeLevel((*this)["Txt_UpgradeLevel"], view_ == ItemView::Item ? item.UpgradeLevel : 0);
}

void InfoWindow::showOptions(const Item& item) {
  const Words& words = window_->scene().game().words();
  for (size_t index = 0; index < item.Options.size(); ++index) {
    const auto& [name, value] = item.Options[index];
    // An unused option has an empty name. Its text is still built, but setOption drops it.
    setOption(index, view_ != ItemView::Reward && !name.empty(),
              Common::getOptionName(words, name) + (value > 0 ? " + " : " - ") + Common::getOptionValue(name, value));
  }
}

void InfoWindow::clearNumbers() {
  for (const char* name : {"Txt_ItemType_1", "Txt_DamageType", "Txt_Damage"}) setLine(name, true, "");
  for (const char* name : {"Txt_Upgrade", "Txt_UpgradeLevel"}) setLine(name, false, "");
  (*this)["Img_Damage"].hide();
  // The option lines are shown but empty, which also hides their arrows.
  for (size_t index = 0; index < Item().Options.size(); ++index) setOption(index, true, "");
}

void InfoWindow::showButtons(const Item& item) {
  // False for goods too, which keeps slot_ from being read below while it is null.
  const bool owned = view_ == ItemView::Item;
  // Of an item whose lock was never set the lock buttons stay as they were, and it cannot be discarded from here.
  if (!owned || item.Lock_YN.isSet()) {
    (*this)["Button_Lock_On"].setActive(owned && item.Lock_YN);
    (*this)["Button_Lock_Off"].setActive(owned && !item.Lock_YN);
  }
  (*this)["Button_ThrowItem"].setActive(owned && item.Lock_YN.isSet() && !item.Lock_YN);
  // The count of upgrades left has its bullet wherever it is told; the hint is for the player's own items.
  (*this)["Img_Arrow_Upgrade"].setActive((*this)["Txt_Upgrade"].active());
  (*this)["Button_Upgrade"].setActive(owned && item.UpgradeCanCount > 0);
  (*this)["Button_SetInfo"].setActive(item.SetNo != 0);
  (*this)["Button_UnEquip"].setActive(owned && slot_->isIn(SlotPlace::Equipment));
  // For an owned item the button stays as it was.
  if (!owned) (*this)["Button_Equip"].hide();
  // Last, because it reads whether the two equip buttons are active.
  showHint();
}

void InfoWindow::showHint() {
  const bool covered = (*this)["Button_Equip"].active() || (*this)["Button_UnEquip"].active();
  (*this)["Img_Arrow_Upgrade/Txt_Hint"].setActive(view_ == ItemView::Item && !covered);
}

}  // namespace qv
