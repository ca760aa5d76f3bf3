// Buying with gold, in two steps around the confirm dialog.
#pragma once

#include "lobby/inventory/inventory_manager_cntr.h"
#include "lobby/shop/products.h"

namespace qv {

class Purchase : public InventoryPart {
 public:
  static void expose(Operations<Purchase>& ops);

  void BuyProduct_Step_1(std::string_view ProductType);
  void BuyProduct_Step_2();

 private:
  void buy(const Product& product);
  void refuse(std::string_view word);

  const Product* BuyingProductType = nullptr;
};

}  // namespace qv
