// Everything that gold can buy. The rows of the shop, its info window and the purchase all read this one table.
#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "data/keys.h"
#include "data/looks.h"
#include "shell/confirmations.h"

namespace qv {

// Named as the list's children. A skin's tab has the number of that skin.
enum class ShopTab { Product, Skin, Skin_2 };
inline constexpr NameRow kShopTabs[] = {{"Product"}, {"Skin"}, {"Skin_2"}};
constexpr const auto& rowsOf(ShopTab) { return kShopTabs; }

// What a potion adds its time to. The buff has one strength, whatever the size of the bottle.
struct PotionBuff {
  Confirmation confirmation;
  std::string_view typeKey, type, timeKey;
};
inline constexpr PotionBuff kExpBuff = {Confirmation::ExpPotion, keys::ExpBuffType, "p_5", keys::ExpBuffTime};
inline constexpr PotionBuff kBehaviorBuff = {Confirmation::BehaviorPotion, keys::BehaviorBuffType, "p_10",
                                             keys::BehaviorBuffTime};

struct Product {
  int number;
  int asksFrom;  // the gold from which the confirmation opens
  int price;
  const PotionBuff* buff = nullptr;  // none for a skin
  int seconds = 0;
  PrincessType princess = {};
  bool needsPrincess = false;
  std::string_view skinName = {};

  std::string type() const { return "p_" + std::to_string(number); }
  int skin() const { return number / 100; }
  ShopTab tab() const { return static_cast<ShopTab>(skin()); }

  std::string sprite() const { return buff ? "Sprite/Item/Potion/" + type() : cardSprite(princess, skin()); }
  std::string nameWord() const { return buff ? "PRODUCT_NAME_" + std::to_string(number) : std::string(skinName); }
  std::string_view kindWord() const { return buff ? "POTION" : "SKIN"; }
  std::string descriptionWord() const {
    return buff ? "PRODUCT_DESC_" + std::to_string(number) : "SKIN_DESC_COMMON_" + std::to_string(10 * skin());
  }
};

// What a skin of each number costs, and the gold from which its confirmation opens.
inline constexpr int kSkinPrices[] = {39, 59};
static_assert(std::size(kSkinPrices) == kSkins);

// clang-format off
inline constexpr Product kPotionProducts[] = {
    //   asks price buff            seconds
    {1,  2,   3,    &kExpBuff,      600},
    {2,  4,   6,    &kExpBuff,      1200},
    {3,  6,   9,    &kExpBuff,      1800},
    {4,  8,   15,   &kExpBuff,      3600},
    {5,  10,  30,   &kExpBuff,      7200},
    {6,  2,   3,    &kBehaviorBuff, 600},
    {7,  4,   6,    &kBehaviorBuff, 1200},
    {8,  6,   9,    &kBehaviorBuff, 1800},
    {9,  8,   15,   &kBehaviorBuff, 3600},
    {10, 10,  30,   &kBehaviorBuff, 7200},
};
// clang-format on

// The potions, then every skin that was made, by its number and then by princess: each is numbered by the skin in its
// hundreds and by her place among the princesses, from 1.
inline constexpr auto kProducts = [] {
  constexpr auto skinsMade = [] {
    size_t count = 0;
    for (const PrincessType type : PrincessTypes) {
      for (int skin = 1; skin <= kSkins; ++skin) count += madeFor(type, skin) ? 1 : 0;
    }
    return count;
  };
  std::array<Product, std::size(kPotionProducts) + skinsMade()> products{};
  auto* out = std::ranges::copy(kPotionProducts, products.begin()).out;
  for (int skin = 1; skin <= kSkins; ++skin) {
    for (const PrincessType type : PrincessTypes) {
      if (!madeFor(type, skin)) continue;
      const Look& look = rowOf(type).looks[static_cast<size_t>(skin)];
      const int price = kSkinPrices[skin - 1];
      *out++ = {.number = 100 * skin + static_cast<int>(indexOf(type)) + 1,
                .asksFrom = price,
                .price = price,
                .princess = type,
                .needsPrincess = look.waitsForHer,
                .skinName = look.nameWord};
    }
  }
  return products;
}();

}  // namespace qv
