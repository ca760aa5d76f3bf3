// The portrait and the skill's name that sweep across the screen. One for the whole team: a new one replaces the last.
#pragma once

#include "data/princess_types.h"
#include "engine/engine.h"

namespace qv {

class SkillCutIn : public Component {
 public:
  // It takes DoTime to come and as long to go.
  void show(PrincessType type, int slot, float DoTime);
  // A boss's name comes up where the portrait sweeps: it passes below, so that neither band hides the other.
  void makeRoomForBanner();

 private:
  void onCreate() override;
  Routine IE_SkillPortrait(float DoTime);

  Object* portrait_ = nullptr;
  Object* picture_ = nullptr;
  Object* title_ = nullptr;
  Vec2 portraitRest_{0}, pictureRest_{0}, titleRest_{0};
};

}  // namespace qv
