// The running potions and the dungeon keys, as the lobby and the battle both keep them.
#pragma once

#include <array>

#include "data/keys.h"
#include "engine/core/geometry.h"

namespace qv {

class Object;
class Prefs;

struct Potion {
  std::string_view icon, typeKey, timeKey;
};
inline constexpr Potion kPotions[] = {
    {"ExpBuff", keys::ExpBuffType, keys::ExpBuffTime},
    {"BehaviorBuff", keys::BehaviorBuffType, keys::BehaviorBuffTime},
};

// The icons "ExpBuff" and "BehaviorBuff" of a group, each with "Img_BuffType" and "Txt_Time".
class PotionIcons {
 public:
  // Takes the places that they have now as the slots, in the order of the children, and hides them.
  explicit PotionIcons(Object& group);
  // Shows those with time left, without a gap.
  void refresh(const Prefs& prefs);

 private:
  Object& group_;
  std::array<Vec2, 2> arrPotionBuffPosition;
};

// One second of the wait for the next dungeon key.
void stepKeyTimer(Prefs& prefs);

}  // namespace qv
