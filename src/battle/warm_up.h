// Makes the effects, numbers and enemies of a battle once before it begins, so that no first use stalls the fight.
#pragma once

#include <span>

#include "battle/effects/effect.h"
#include "data/princess_types.h"
#include "tables/floors.h"

namespace qv {

class Component;

class WarmUp {
 public:
  explicit WarmUp(Component& owner) : owner_(owner) {}

  void ResourcePreLoad_Princess(PrincessType type);
  void ResourcePreLoad_Common(std::span<const Wave> waves);
  void ResourcePreLoad_Enemy(std::string_view code);

 private:
  void warm(std::span<const Effect> effects);

  Component& owner_;
  EnumArray<Effect, bool> HT_LoadedEffect;
};

}  // namespace qv
