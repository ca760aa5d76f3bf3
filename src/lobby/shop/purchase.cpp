/*
 * Sells a product in two steps: the first checks the conditions and asks for confirmation, the
 * second takes the gold and hands over the goods. Between them the choice waits in
 * BuyingProductType, a pointer into the constant product table.
 */
#include "lobby/shop/purchase.h"

#include <utility>

#include "data/princess.h"
#include "engine/core/lookup.h"
#include "lobby/roster/skins.h"
#include "lobby/shop/shop_window.h"
#include "shell/shell.h"
#include "shell/title_manager_cntr.h"

namespace qv {

void Purchase::expose(Operations<Purchase>& ops) {
  ops.add("BuyProduct_Step_1", &Purchase::BuyProduct_Step_1);
  ops.add("BuyProduct_Step_2", &Purchase::BuyProduct_Step_2);
}

void Purchase::BuyProduct_Step_1(std::string_view ProductType) {
  const Product* product = findRow(kProducts, ProductType, &Product::type);
  if (!product) return;
  if (product->needsPrincess && !prefs().getFlag(keys::owned(product->princess))) return refuse("NO_CHARACTER");
  // Enough to open the question, not always enough to buy: p_4 asks from 8 but costs 15, so with
  // 10 gold the window opens and buy then refuses.
  if (prefs().getInt(keys::Gold) < product->asksFrom) return refuse("NEED_MORE_GOLD");
  BuyingProductType = product;
  askToConfirm(scene(), product->buff ? product->buff->confirmation : Confirmation::Skin);
}

void Purchase::BuyProduct_Step_2() {
  // The choice is emptied as it is taken, so a repeated confirmation buys nothing and merely
  // refreshes the displays.
  if (const Product* product = std::exchange(BuyingProductType, nullptr)) buy(*product);
  refreshGoldCounter(scene());
  part<ShopWindow>().showPurse();
  Title_Manager_Cntr::in(scene()).CheckPotionBuff();
}

void Purchase::buy(const Product& product) {
  if (prefs().getInt(keys::Gold) < product.price) return refuse("NEED_MORE_GOLD");
  prefs().addInt(keys::Gold, -product.price);
  if (product.buff) {
    prefs().setString(product.buff->typeKey, product.buff->type);
    // Time adds up: two bottles of p_1 give 1200 seconds.
    prefs().addInt(product.buff->timeKey, product.seconds);
    return;
  }
  prefs().setFlag(keys::skinOwned(product.princess, product.skin()), true);
  prefs().setInt(keys::skin(product.princess), product.skin());
  part<Skins>().ChangeLobbySkin(product.princess);
  part<ShopWindow>().ChangeShopTab(product.tab());
}

void Purchase::refuse(std::string_view word) { speakWord(scene(), spokeswoman(prefs()), word); }

}  // namespace qv
