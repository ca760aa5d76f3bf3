#include "lobby/shop/shop_window.h"

#include "engine/core/lookup.h"
#include "items/item_windows.h"
#include "lobby/roster/skins.h"
#include "shell/shell.h"

namespace qv {
namespace {

// Of the info window: alone, and beside the skin preview.
constexpr float kPotionInfoX = 168;
constexpr float kSkinInfoX = -138;

// What a product raises, said with the stats' own names.
std::string effectOf(const Words& words, const Product& product) {
  if (product.buff) return words.text(product.buff == &kExpBuff ? "RESULT_EXP" : "OPTION_NAME_ST_Regen");
  return fmt::format("{} · {}", words.text("OPTION_NAME_Physics_Damage"), words.text("OPTION_NAME_Max_HP"));
}

}  // namespace

void ShopWindow::expose(Operations<ShopWindow>& ops) {
  ops.add("OpenShop", &ShopWindow::OpenShop);
  ops.add("CloseShop", &ShopWindow::CloseShop);
  ops.add("ChangeShopTab", [](ShopWindow& self, std::string_view name) {
    if (const auto tab = named<ShopTab>(name)) self.ChangeShopTab(*tab);
  });
  ops.add("ShopDragOn", [](ShopWindow& self) { self.list().scrolls = false; });
  ops.add("ShopDragOnOff", [](ShopWindow& self) { self.list().scrolls = true; });
  ops.add("OpenProductInfoWindow", &ShopWindow::OpenProductInfoWindow);
}

void ShopWindow::onCreate() {
  Shop = scene()["CanvasShop/Shop"];
  for (const Product& product : kProducts) {
    const Object& line = row(product);
    line["Img_Item"].image().setSprite(product.sprite());
    line["Button/Text"].text().set(std::to_string(product.price));
    line["Txt_Name"].text().setWord(product.buff ? product.nameWord() : "PRINCESS_NAME_" + nameOf(product.princess));
    if (product.buff) line["Txt_Detail"].text().setWord(fmt::format("PRODUCT_TIME_{}", product.seconds / 60));
  }
  showTab(ShopTab::Product);
}

Object& ShopWindow::row(const Product& product) const {
  return list().content()[fmt::format("{}/Product_{}", nameOf(product.tab()), product.number)];
}

void ShopWindow::OpenShop() {
  if (Shop->active()) return CloseShop();
  playGameSound(scene(), "ShopOpen");
  showPurse();
  Shop->show();
}

void ShopWindow::CloseShop() {
  playGameSound(scene(), "ShopClose");
  Shop->hide();
}

void ShopWindow::showPurse() { (*Shop)["Purse/Text"].text().set(std::to_string(prefs().getInt(keys::Gold))); }

void ShopWindow::ChangeShopTab(ShopTab ShopType) {
  clickOpen(scene());
  showTab(ShopType);
  for (const Product& product : kProducts) {
    if (product.buff || !prefs().getFlag(keys::skinOwned(product.princess, product.skin()))) continue;
    row(product)["Button"].hide();
    row(product)["Owned"].show();
  }
}

void ShopWindow::showTab(ShopTab tab) {
  Object& content = list().content();
  const bool changes = !content[nameOf(tab)].active();
  for (const ShopTab each : allOf<ShopTab>()) {
    content[nameOf(each)].setActive(each == tab);
    (*Shop)["Tab_" + nameOf(each)]["On"].setActive(each == tab);
  }
  (*Shop)["Advice/Text"].text().setWord("SHOP_ADVICE_" + nameOf(tab));
  content.size = content[nameOf(tab)].size;
  if (changes) list().scrollToStart();
}

void ShopWindow::OpenProductInfoWindow(int productNo) {
  InfoWindow& info = part<ItemWindows>().info();
  const Object& window = info.object();
  Goods goods = {window["Img_Item"].image().spritePath(),
                 window["Txt_ItemName"].text().get(),
                 window["Txt_Desc"].text().get(),
                 window["Img_ItemBox"].image().color,
                 0,
                 window["Txt_ItemType_1"].text().get()};
  if (const Product* product = findRow(kProducts, productNo, &Product::number)) {
    goods = {product->sprite(),
             words().text(product->nameWord()),
             words().text(product->descriptionWord()),
             row(*product)["Img_Slot"].image().color,
             0,
             words().text(product->kindWord()),
             effectOf(words(), *product),
             row(*product)["Txt_Detail"].text().get()};
  }
  info.show(goods);

  const bool isSkin = productNo >= 101 && productNo <= 299;
  info.object().position.x = isSkin ? kSkinInfoX : kPotionInfoX;
  if (isSkin) part<Skins>().OpenSkinInfoWIndow(productNo);
}

}  // namespace qv
