/*
 * Lists the pieces and bonuses of a set in a window laid over the item window that asked. The set
 * comes either from the stone on show or from the code of the item in the window's slot, and
 * becomes a Listing. From it show fills the rows and then the bonuses, and fits the layout to both
 * counts before the window appears. Texts and arrows are found by numbered names, so the scene's
 * names and these counts must agree.
 */
#include "items/set_windows.h"

#include <algorithm>

#include "data/common.h"
#include "data/sets.h"
#include "engine/engine.h"
#include "items/item_manager_cntr.h"
#include "shell/shell.h"

namespace qv {
namespace {

// The well holds the pieces listed, and the bonuses follow under their heading. The window ends under the last, or
// lower if it must hide the window that it lies over. Then the bonuses stand at its foot, and the well reaches down to
// them with its rows spread out, so that a short list leaves no empty band.
void fitToListing(const Object& window, int rows, int bonuses, float least) {
  // Positions grow upwards, so the lower of two edges is the smaller number.
  constexpr float kRowHalf = 12, kPitch = 22, kMostPitch = 34, kAbove = 4, kPadding = 16, kBelowWell = 20,
                  kBonusHalf = 16, kBottom = 14;
  const Object& pieces = window["SetInfo"];
  const Object& title = pieces["Txt_ItemSet_Title"];
  const float top = title.position.y - title.size.y / 2 - 6;
  // At least one row is assumed, which keeps the division for the pitch below valid when nothing
  // is listed.
  const int listed = std::max(rows, 1);

  Object& block = window["SetEffectInfo"];
  const Object& heading = block["Txt_Bonuses"];
  const float headingTop = heading.position.y + heading.size.y / 2;
  // Measured inside the block. With no bonuses it equals the heading's top, so the block takes up
  // no height.
  const float blockEnd =
      bonuses > 0 ? block[fmt::format("Txt_SetEffect_{}", bonuses)].position.y - kBonusHalf : headingTop;
  const float plateTop = window["Plate"].position.y;
  const float shortest = top - kPadding - kPitch * static_cast<float>(listed);
  // The first candidate is where the content ends, the second where the sheet would be exactly as
  // high as the window beneath. With top 100, 5 rows, a block 80 high, plateTop 150 and least 300,
  // they are -126 and -136. The lower wins, and the sheet becomes 150 + 136 + 14 = 300 high.
  const float end = std::min(shortest - kBelowWell - (headingTop - blockEnd), plateTop - least + kBottom);
  // The block is moved as a whole so that its last line ends at that edge.
  block.position.y = end - blockEnd;
  setSheetHeight(window, plateTop - end + kBottom);

  const float bottom = end + (headingTop - blockEnd) + kBelowWell;
  Object& well = window["Well"];
  well.position.y = (top + bottom) / 2;
  well.size.y = top - bottom;
  const float room = top - bottom - kPadding;
  // In the example the well's bottom is -36 and the room 120, so the pitch grows from 22 to 24. It
  // cannot fall below kPitch, because the end is never above the one the rows need.
  const float pitch = std::min(room / static_cast<float>(listed), kMostPitch);
  // Room left over once the pitch is at its maximum is split evenly above and below the rows. In
  // the example nothing is left over, and the first row stands at 100 - 4 - 12 - 1 = 83.
  const float first = top - kAbove - (room - pitch * static_cast<float>(listed)) / 2 - kRowHalf - (pitch - kPitch) / 2;
  for (int row = 1; row <= listed; ++row) {
    const float y = first - pitch * static_cast<float>(row - 1);
    pieces[fmt::format("Txt_Set_{}", row)].position.y = y;
    pieces[fmt::format("Img_Set_Arrow_{}", row)].position.y = y;
  }
}

}  // namespace

SetWindows& SetWindows::in(Scene& scene) { return scene["Item_Manager"].require<SetWindows>(); }

void SetWindows::expose(Operations<SetWindows>& ops) {
  // The lambdas keep a reference to the side, which is valid because kWindowSides lives as long as
  // the program.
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

// Only the item window's set sheet is closed; the compare window's stays.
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
  // Goods have no slot, so the stone must be handled before the slot test. The compare window has
  // no part in this, even while a stone is on show.
  if (windows.SelectedMaterialNo() != 0 && !comparing) return ShowSetItemInfoForItemInven();
  if (!window.slot()) return;
  const Item item = window.slot()->GetItemInfo();
  // An item whose code belongs to no set opens nothing.
  if (const int setNo = setOfCode(item.Code); isSet(setNo)) {
    show(window, {setNo, item.Class, comparing ? ItemKind::Staff : ItemKind::Spear, "- "});
  }
}

void SetWindows::show(InfoWindow& over, const Listing& listing) {
  Object& window = over.setWindow();
  const Pieces pieces = listPieces(window["SetInfo"], listing);
  // She can wear one weapon of the set besides.
  const int bonuses = listBonuses(window["SetEffectInfo"], listing, std::min(pieces.armour + 1, kLastBonusPiece));
  fitToListing(window, pieces.rows, bonuses, over.object()["Plate"].size.y);
  window.position = over.object().position;
  window.show();
}

SetWindows::Pieces SetWindows::listPieces(const Object& group, const Listing& listing) {
  // All rows are hidden first, or those of a longer set shown earlier would remain. The title is
  // among them and is shown again below.
  for (Object* row : group.children()) {
    row->graphic()->color = Common::getItemClassColorTextAndBorder(listing.grade);
    row->hide();
  }
  Object& title = group["Txt_ItemSet_Title"];
  title.text().set(
      fmt::format("{} {}", Common::getSetItemFirstNameForSetApply(words(), listing.setNo), trim(words().text("SET"))));
  title.show();

  const ItemCatalog::Table& catalog = Item_Manager_Cntr::in(scene()).catalog().HS_ItemList;
  Pieces pieces;
  for (const ItemKind kind : allOf<ItemKind>()) {
    // Kinds are compared by their order in the enum, so lastKind cuts the list off after that
    // kind.
    if (kind > listing.lastKind || !catalog.contains(setPieceCode(listing.setNo, kind))) continue;
    // Counted before a row is looked for, so a piece without a free row still counts towards the
    // bonuses.
    pieces.armour += isArmour(kind);
    Object* line = group.child(fmt::format("Txt_Set_{}", pieces.rows + 1));
    if (!line) continue;
    ++pieces.rows;
    line->text().set(Common::getSetItemFirstName(words(), listing.setNo) + " " + words().text(rowOf(kind).word));
    line->show();
    group[fmt::format("Img_Set_Arrow_{}", pieces.rows)].show();
  }
  return pieces;
}

// Rows are numbered one below their piece count, so the bonus for 2 pieces stands in
// Txt_SetEffect_1.
int SetWindows::listBonuses(const Object& group, const Listing& listing, int mostPieces) {
  for (Object* part : group.children()) part->hide();
  group["Txt_Bonuses"].setActive(mostPieces >= kFirstBonusPiece);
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
  // fitToListing uses this count as the number of the last row, which agrees with the numbering
  // above only while the first bonus comes at 2 pieces.
  return std::max(mostPieces - kFirstBonusPiece + 1, 0);
}

}  // namespace qv
