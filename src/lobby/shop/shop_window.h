// The merchant's panel: three tabs of rows, and the info window that a row opens.
#pragma once

#include "lobby/inventory/inventory_manager_cntr.h"
#include "lobby/shop/products.h"

namespace qv {

class ShopWindow : public InventoryPart {
 public:
  static void expose(Operations<ShopWindow>& ops);

  // Closes a shop that is open.
  void OpenShop();
  void CloseShop();
  // Also takes the buy buttons off the skins that are owned.
  void ChangeShopTab(ShopTab ShopType);
  void showPurse();

  // For a number that is no product, the window keeps what it showed last.
  void OpenProductInfoWindow(int productNo);

 private:
  void onCreate() override;
  void showTab(ShopTab tab);
  ScrollView& list() const { return (*Shop)["Scroll_View/Viewport"].require<ScrollView>(); }
  Object& row(const Product& product) const;

  Handle<Object> Shop;
};

}  // namespace qv
