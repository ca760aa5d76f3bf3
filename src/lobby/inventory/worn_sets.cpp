/*
 * Collects the set bonuses that the shown princess has reached and lays them out in the numbered
 * rows of a window. The rows are rebuilt from the stored equipment at each fill, so nothing is
 * kept between two openings. Opening fills first and shows afterwards; a fill alone changes
 * neither whether the window is open nor who is shown.
 */
#include "lobby/inventory/worn_sets.h"

#include "data/common.h"
#include "data/princess.h"
#include "data/sets.h"
#include "items/item_windows.h"
#include "shell/shell.h"

namespace qv {
namespace {

constexpr size_t kRows = 8;  // two sets of five

struct BonusRow {
  std::string title, bonus;
};

// Gives one row for each bonus reached, not one for each set: the count runs from the first piece
// with a bonus up to the pieces worn. A set worn in fewer pieces than kFirstBonusPiece adds no
// row, because the loop never starts.
std::vector<BonusRow> bonusesOf(const Prefs& prefs, const Words& words, PrincessType type) {
  std::vector<BonusRow> rows;
  for (const auto& [setNo, worn] : wornSetPieces(prefs, type)) {
    if (!isSet(setNo)) continue;
    for (int pieces = kFirstBonusPiece; pieces <= std::min(worn, kLastBonusPiece); ++pieces) {
      rows.push_back(
          {fmt::format("{} {}{}", Common::getSetItemFirstNameForSetApply(words, setNo), pieces, words.text("SET")),
           GetSetApplyText(words, setNo, pieces)});
    }
  }
  return rows;
}

}  // namespace

void WornSets::expose(Operations<WornSets>& ops) {
  ops.add("SetApplyInfoWindow", &WornSets::SetApplyInfoWindow);
  ops.add("OpenSetApplyInfoWindow", &WornSets::OpenSetApplyInfoWindow);
  ops.add("CloseSetApplyInfoWindow", &WornSets::CloseSetApplyInfoWindow);
  ops.add("Button_Click_OpenSetApplyInfoWindow", [](WornSets& self) {
    clickOpen(self.scene());
    if (self.window().active()) {
      self.CloseSetApplyInfoWindow();
    } else {
      self.OpenSetApplyInfoWindow();
    }
  });
  ops.add("ButtonClick_CloseSetApplyInfoWindow", [](WornSets& self) { switchWindow(self.window(), false); });
}

void WornSets::SetApplyInfoWindow() {
  const std::optional<PrincessType> shown = manager().InvPrincessType;
  const std::vector<BonusRow> rows = shown ? bonusesOf(prefs(), words(), *shown) : std::vector<BonusRow>{};
  for (size_t index = 0; index < kRows; ++index) {
    // The member pointer lets one lambda write both columns. Text is set on active cells alone,
    // which keeps rows[index] within the list.
    const auto write = [&](std::string_view column, std::string BonusRow::*text) {
      Object& cell = window()[fmt::format("Txt_SetInfo_{}_{}", column, index + 1)];
      cell.setActive(index < rows.size());
      if (cell.active()) cell.text().set(rows[index].*text);
    };
    write("Title", &BonusRow::title);
    write("Value", &BonusRow::bonus);
    // An empty stripe would read as a bonus still to come.
    window()[fmt::format("Stripe_{}", index + 1)].setActive(index < rows.size());
  }
  window()["Txt_None"].setActive(rows.empty());
  // It ends under its last row, or under the words that say there is none.
  constexpr float kBottom = 14;
  const Object& last = rows.empty() ? window()["Txt_None"] : window()[fmt::format("Stripe_{}", rows.size())];
  // The height reaches from the plate's y down to the lower edge of the last object, plus the
  // margin. With the plate at 100 and a last stripe at -60 that is 40 high, the edge is at -80 and
  // the sheet becomes 100 + 80 + 14 = 194.
  setSheetHeight(window(), window()["Plate"].position.y - (last.position.y - last.size.y / 2) + kBottom);
}

void WornSets::OpenSetApplyInfoWindow() {
  SetApplyInfoWindow();
  // They would lie over it.
  part<ItemWindows>().CloseItemInfoWindow();
  window().show();
}

}  // namespace qv
