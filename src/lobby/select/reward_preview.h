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

  void SetRewardItem(std::string_view SlotName);
  // Counted as a win would pay it, the multiplier included.
  void SetRewardMaterial(std::string_view SlotName);

 private:
  Object& slot(std::string_view name) const;
};

}  // namespace qv
