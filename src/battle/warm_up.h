// Makes the effects, numbers and enemies of a battle once before it begins, so that no first use stalls the fight.
#pragma once

#include <span>

#include "battle/effects/effect.h"
#include "data/princess_types.h"
#include "tables/floors.h"

namespace qv {

class Scene;

class WarmUp {
 public:
  explicit WarmUp(Scene& scene) : scene_(scene) {}

  void ResourcePreLoad_Princess(PrincessType type);
  void ResourcePreLoad_Common(const std::vector<Wave>& waves);

 private:
  void ResourcePreLoad_Enemy(std::string_view code);
  void warm(std::span<const Effect> effects);

  Scene& scene_;
  EnumArray<Effect, bool> HT_LoadedEffect;
};

}  // namespace qv
