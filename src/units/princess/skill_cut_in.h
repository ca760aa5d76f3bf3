// The portrait and the skill's name that sweep across the screen. One for the whole team: a new one replaces the last.
// They cross the top of the field, where numbers rise: once a number is there, before they come or while they show,
// the name stands on a plate at the foot of the field instead, beside the pad, and the portrait goes.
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
  void onUpdate() override;
  Routine IE_SkillPortrait(float DoTime);
  bool numberInTheWay() const;
  void standLow();

  Object* portrait_ = nullptr;
  Object* low_ = nullptr;
  Object* picture_ = nullptr;
  Object* title_ = nullptr;
  Vec2 portraitRest_{0}, pictureRest_{0}, titleRest_{0};
};

}  // namespace qv
