/*
 * Lists stones or skill books in the panel InvItem, one list at a time, and shows a single one in
 * the item window. The name in kLists ties the parts together: it is the ItemType passed in, the
 * child of the scroll content and part of the tab button's name. The counts are read from the
 * prefs when a list is opened and are not updated while it stays open. Closing puts out the tabs
 * and brings the sort back.
 */
#include "lobby/inventory/goods_panel.h"

#include "data/common.h"
#include "data/keys.h"
#include "data/sets.h"
#include "items/item_windows.h"
#include "shell/shell.h"

namespace qv {
namespace {

struct GoodsList {
  std::string_view name;
  int length;
  // Gives the prefs key that holds the count for a row, where number runs from 1 to length.
  std::string (*countKey)(int number);
};

// Rows count from 1 but PrincessType from 0, so row 1 of the books reads the key of
// PrincessType(0).
constexpr GoodsList kLists[] = {
    {"Material", SetCount, keys::stones},
    {"SkillBook", TotalPrincessCount, [](int number) { return keys::skillBooks(PrincessType(number - 1)); }},
};

}  // namespace

void GoodsPanel::expose(Operations<GoodsPanel>& ops) {
  ops.add("ButtonClick_OpenItemInven", &GoodsPanel::ButtonClick_OpenItemInven);
  ops.add("OpenItemInven", &GoodsPanel::OpenItemInven);
  ops.add("CloseItemInven", &GoodsPanel::CloseItemInven);
  ops.add("ButtonClick_CloseItemInven", clicking(clickClose, &GoodsPanel::CloseItemInven));
  ops.add("ShowSkillBookInfo", &GoodsPanel::ShowSkillBookInfo);
  ops.add("ShowMaterialInfo", &GoodsPanel::ShowMaterialInfo);
}

void GoodsPanel::onCreate() {
  InvItem = manager().panel("InvItem");
  view_ = (*InvItem)["Scroll_View/Viewport"].require<ScrollView>();
}

void GoodsPanel::ButtonClick_OpenItemInven(std::string_view ItemType) {
  const Object* list = view_->content().child(ItemType);
  if (list && list->shown()) {
    clickClose(scene());
    CloseItemInven();
  } else {
    clickOpen(scene());
    OpenItemInven(ItemType);
  }
}

void GoodsPanel::OpenItemInven(std::string_view ItemType) {
  for (const GoodsList& list : kLists) {
    Object& rows = view_->content()[list.name];
    rows.setActive(list.name == ItemType);
    // Counts are filled only for the list on view; the other is hidden and left as it was.
    if (!rows.active()) continue;
    for (int number = 1; number <= list.length; ++number) {
      rows[fmt::format("Product_{}/Txt_Count", number)].text().set(
          std::to_string(prefs().getInt(list.countKey(number))));
    }
    // The books fit the view, so it goes back to the top, stops scrolling and hides its bar.
    view_->content().size = rows.size;
  }
  InvItem->show();
  lightTab(ItemType);
}

void GoodsPanel::CloseItemInven() {
  auto& windows = part<ItemWindows>();
  // Closes the window only if a stone is selected, so that closing the list does not take away an
  // item's window.
  if (windows.SelectedMaterialNo() != 0) windows.CloseItemInfoWindow();
  InvItem->hide();
  lightTab("");
}

void GoodsPanel::putAway() {
  if (!InvItem->active()) return;
  // A window without a slot shows goods, not an item. CloseItemInven closes it only for a stone,
  // so a book has to be hidden here.
  if (InfoWindow& window = part<ItemWindows>().info(); !window.slot()) window.hide();
  CloseItemInven();
}

void GoodsPanel::lightTab(std::string_view ItemType) {
  Object& bag = manager().panel("InvCommon");
  // An empty ItemType matches no list, so it puts out the tabs.
  for (const GoodsList& list : kLists) bag[fmt::format("Button_{}/On", list.name)].setActive(list.name == ItemType);
  // The sort orders the items, which a list of stones or books stands over.
  bag["Sort"].setActive(ItemType.empty());
}

void GoodsPanel::ShowSkillBookInfo(std::string_view PrincessClass) {
  // A class name that belongs to no princess is ignored, without even the click sound.
  const std::optional<PrincessType> reader = princessOfClass(PrincessClass);
  if (!reader) return;
  clickOpen(scene());
  const std::string name = Common::getPrincessClassName(words(), *reader);
  part<ItemWindows>().showGoods({"Sprite/Item/SkillBook/" + skillBookCode(*reader),
                                 name + " " + words().text("SKILL_BOOK"), name + words().text("USE_SKILL_BOOK_FOR"),
                                 Common::getItemClassColorTextAndBorder(Grade::Normal)});
}

void GoodsPanel::ShowMaterialInfo(int Setno) {
  if (!isSet(Setno)) return;
  clickOpen(scene());
  part<ItemWindows>().showStone(Setno);
}

}  // namespace qv
