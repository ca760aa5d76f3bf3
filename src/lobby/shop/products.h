// Everything that gold can buy. The rows of the shop, its info window and the purchase all read this one table.
#pragma once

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

inline constexpr auto kProducts = [] {
  using enum PrincessType;
  // clang-format off
  return std::to_array<Product>({
      //    asks price buff            seconds
      {1,   2,   3,    &kExpBuff,      600},
      {2,   4,   6,    &kExpBuff,      1200},
      {3,   6,   9,    &kExpBuff,      1800},
      {4,   8,   15,   &kExpBuff,      3600},
      {5,   10,  30,   &kExpBuff,      7200},
      {6,   2,   3,    &kBehaviorBuff, 600},
      {7,   4,   6,    &kBehaviorBuff, 1200},
      {8,   6,   9,    &kBehaviorBuff, 1800},
      {9,   8,   15,   &kBehaviorBuff, 3600},
      {10,  10,  30,   &kBehaviorBuff, 7200},
      //    asks price        of needed name
      {101, 39,  39,   {}, 0, A, false, "DEMON_SKIN"},
      {102, 39,  39,   {}, 0, B, true,  "DEMON_SKIN"},
      {103, 39,  39,   {}, 0, C, false, "DEMON_SKIN"},
      {104, 39,  39,   {}, 0, D, true,  "DEMON_SKIN"},
      {105, 39,  39,   {}, 0, E, true,  "DEMON_SKIN"},
      {106, 39,  39,   {}, 0, F, true,  "DEMON_SKIN"},
      {107, 39,  39,   {}, 0, G, true,  "SKIN_DEVIL_G"},
      {108, 39,  39,   {}, 0, H, true,  "DEMON_SKIN"},
      {201, 59,  59,   {}, 0, A, false, "SCHOOL_SKIN"},
      {202, 59,  59,   {}, 0, B, true,  "SCHOOL_SKIN"},
      {203, 59,  59,   {}, 0, C, true,  "SCHOOL_SKIN"},
      {204, 59,  59,   {}, 0, D, true,  "SCHOOL_SKIN"},
      {205, 59,  59,   {}, 0, E, true,  "SCHOOL_SKIN"},
      {206, 59,  59,   {}, 0, F, true,  "SCHOOL_SKIN"},
      {207, 59,  59,   {}, 0, G, true,  "SCHOOL_SKIN"},
      {208, 59,  59,   {}, 0, H, true,  "SCHOOL_SKIN"},
      {209, 59,  59,   {}, 0, I, true,  "SCHOOL_SKIN"},
      {210, 59,  59,   {}, 0, J, true,  "SCHOOL_SKIN"},
      {211, 59,  59,   {}, 0, K, true,  "SCHOOL_SKIN"},
  });
  // clang-format on
}();

}  // namespace qv
