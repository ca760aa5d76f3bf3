// Raising a skill of the shown princess with her books, behind a window that shows the next level and its price.
#pragma once

#include "lobby/inventory/inventory_manager_cntr.h"

namespace qv {

class SkillTraining : public InventoryPart {
 public:
  static void expose(Operations<SkillTraining>& ops);

  void OpenConfirmSkillUp(int SkillNo);
  void CloseConfirmSkillUp();
  // The same without a sound.
  void dismiss() { setShown(false); }
  // The window stays open for the level after.
  void SkillUp();

 private:
  // The word with which she would refuse, or "".
  std::string_view objection(PrincessType type) const;
  void setShown(bool shown);

  int SelectedSkillNo = 0;
};

}  // namespace qv
