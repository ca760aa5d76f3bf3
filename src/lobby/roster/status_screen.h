// Opening, paging and closing the status screen: one princess's panel and portrait, with the bag beside them.
#pragma once

#include "lobby/inventory/inventory_manager_cntr.h"

namespace qv {

class StatusScreen : public InventoryPart {
 public:
  static void expose(Operations<StatusScreen>& ops);

  // Nobody, or a princess who is not with the company, is refused.
  void OpenPrincessStatus(std::optional<PrincessType> type);
  void OpenPrincessStatusPrev() { page(TotalPrincessCount - 1); }
  void OpenPrincessStatusNext() { page(1); }
  // With every window that belongs to her.
  void ClosePrincessStatus();

 private:
  void page(size_t stride);
  std::optional<PrincessType> neighbour(size_t stride) const;

  std::optional<float> skillsAt_;  // where the skills button stands beside the outfits button
};

}  // namespace qv
