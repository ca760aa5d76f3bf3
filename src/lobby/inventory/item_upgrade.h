// Making an item stronger with stones of its set, behind a window that shows the price.
#pragma once

#include "items/info_window.h"
#include "lobby/inventory/inventory_manager_cntr.h"

namespace qv {

int upgradeCost(const Item& item);
// A tenth of its base value, rounded up.
float upgradeGain(const Item& item);

class ItemUpgrade : public InventoryPart {
 public:
  static void expose(Operations<ItemUpgrade>& ops);

  // For the item of that window.
  void OpenConfirmUpgrade(InfoWindow& window);
  void CloseConfirmUpgrade();
  void Upgrade();

 private:
  void onCreate() override;

  Handle<Object> confirm_, InvHave_Material;
};

}  // namespace qv
