// The six rewards that the day holds for the chosen dungeon, on the map's column.
#pragma once

#include "lobby/inventory/inventory_manager_cntr.h"

namespace qv {

class RewardPreview : public InventoryPart {
 public:
  static void expose(Operations<RewardPreview>& ops);
  static RewardPreview& in(Scene& scene);

  void rebuild();
  void clear();
  // Counts the books and stones as a win at that multiplier would pay them.
  void multiply(int multiplier);

  void SetRewardItem(std::string_view SlotName);
  void SetRewardMaterial(std::string_view SlotName) { showMaterial(SlotName, 1); }

 private:
  void showFrames(bool shown) const;
  Object& slot(std::string_view name) const;
  void showMaterial(std::string_view name, int multiplier);
};

}  // namespace qv
