// A princess's five skills. The battle has this window too, and stands still while it is open.
#pragma once

#include "lobby/inventory/inventory_manager_cntr.h"

namespace qv {

class SkillWindow : public InventoryPart {
 public:
  static void expose(Operations<SkillWindow>& ops);

  // Refills a window that is open. Nobody's cards are blank.
  void OpenSkillWindow(std::optional<PrincessType> type);
  void CloseSkillWindow();
  void ButtonClick_OpenSkillWindow();

  // Fills one skill's card, at the level that her equipment gives her plus `plusLevels`.
  void describe(const Object& card, std::optional<PrincessType> type, int slot, int plusLevels) const;

 private:
  Object& window() const { return scene()["CanvasInv/InvSkill"]; }
};

}  // namespace qv
