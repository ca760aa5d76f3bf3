#include "items/set_windows.h"

#include <algorithm>

#include "data/common.h"
#include "data/sets.h"
#include "engine/engine.h"
#include "items/item_manager_cntr.h"
#include "shell/shell.h"

namespace qv {

SetWindows& SetWindows::in(Scene& scene) { return scene["Item_Manager"].require<SetWindows>(); }

void SetWindows::expose(Operations<SetWindows>& ops) {
  for (const WindowSide& side : kWindowSides) {
    ops.add(side.name("ShowSetItemInfo"), [&side](SetWindows& self) { self.showSetOf(side.of(self.scene())); });
    ops.add(side.name("ButtonClick_ShowSetItemInfo"), [&side](SetWindows& self) {
      clickOpen(self.scene());
      self.showSetOf(side.of(self.scene()));
    });
    ops.add(side.name("CloseSetInfoWindow"), [&side](SetWindows& self) { side.of(self.scene()).setWindow().hide(); });
    ops.add(side.name("ButtonClick_CloseSetInfoWindow"),
            [&side](SetWindows& self) { switchWindow(side.of(self.scene()).setWindow(), false); });
  }
}

void SetWindows::CloseSetInfoWindow() { ItemWindows::in(scene()).info().setWindow().hide(); }

void SetWindows::ShowSetItemInfoForItemInven() {
  ItemWindows& windows = ItemWindows::in(scene());
  const int stone = windows.SelectedMaterialNo();
  if (stone != 0)
    show(windows.info(), {stone, Item_Manager_Cntr::in(scene()).catalog().gradeOfSet(stone), ItemKind::Spear, " - "});
}

void SetWindows::showSetOf(InfoWindow& window) {
  ItemWindows& windows = ItemWindows::in(scene());
  const bool comparing = &window == &windows.compare();
  if (windows.SelectedMaterialNo() != 0 && !comparing) return ShowSetItemInfoForItemInven();
  if (!window.slot()) return;
  const Item item = window.slot()->GetItemInfo();
  if (const int setNo = setOfCode(item.Code); isSet(setNo)) {
    show(window, {setNo, item.Class, comparing ? ItemKind::Staff : ItemKind::Spear, "- "});
  }
}

void SetWindows::show(InfoWindow& over, const Listing& listing) {
  Object& window = over.setWindow();
  const int armour = listPieces(window["SetInfo"], listing);
  // She can wear one weapon of the set besides.
  listBonuses(window["SetEffectInfo"], listing, std::min(armour + 1, kLastBonusPiece));
  window.position = over.object().position;
  window.show();
}

int SetWindows::listPieces(const Object& group, const Listing& listing) {
  for (Object* row : group.children()) {
    row->graphic()->color = Common::getItemClassColorTextAndBorder(listing.grade);
    row->hide();
  }
  Object& title = group["Txt_ItemSet_Title"];
  title.text().set(
      fmt::format("{} {}", Common::getSetItemFirstNameForSetApply(words(), listing.setNo), trim(words().text("SET"))));
  title.show();

  const ItemCatalog::Table& catalog = Item_Manager_Cntr::in(scene()).catalog().HS_ItemList;
  int rows = 0, armour = 0;
  for (const ItemKind kind : allOf<ItemKind>()) {
    if (kind > listing.lastKind || !catalog.contains(setPieceCode(listing.setNo, kind))) continue;
    armour += isArmour(kind);
    Object* line = group.child(fmt::format("Txt_Set_{}", ++rows));
    if (!line) continue;
    line->text().set(Common::getSetItemFirstName(words(), listing.setNo) + " " + words().text(rowOf(kind).word));
    line->show();
    group[fmt::format("Img_Set_Arrow_{}", rows)].show();
  }
  return armour;
}

void SetWindows::listBonuses(const Object& group, const Listing& listing, int mostPieces) {
  for (Object* part : group.children()) part->hide();
  for (int pieces = kFirstBonusPiece; pieces <= mostPieces; ++pieces) {
    const auto shown = [&](std::string_view name) -> Object& {
      Object& part = group[fmt::format("{}_{}", name, pieces - 1)];
      part.show();
      return part;
    };
    shown("Img_SetEffect_Arrow");
    shown("Txt_SetEffect").text().set(fmt::format("{}{}{}", pieces, words().text("SET"), listing.dash));
    shown("Txt_SetEffect_Value").text().set(GetSetApplyText(words(), listing.setNo, pieces));
  }
}

}  // namespace qv
