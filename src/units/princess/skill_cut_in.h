// The portrait and the skill's name that sweep across the screen. One for the whole team: a new one replaces the last.
// They cross the top of the field, where numbers rise and the menus open. Once a number is there (before they come or
// while they show), or a menu or a target prompt opens, the portrait goes. The name then stands instead on a plate at
// the foot of the field, beside the pad, for long enough to be read. While a boss's name crosses the top, the portrait
// would lie across the team's faces below it, so the name stands low at once. While the boss's name holds the low
// plate, or once the name is leaving, the portrait only goes.
#pragma once

#include "data/princess_types.h"
#include "engine/engine.h"

namespace qv {

class SkillCutIn : public Component {
 public:
  // It takes DoTime to come and as long to go.
  void show(PrincessType type, int slot, float DoTime);
  // A boss's name comes up where the portrait sweeps: the portrait goes, so that neither band hides the other.
  void makeRoomForBanner();

 private:
  void onCreate() override;
  void onUpdate() override;
  Routine IE_SkillPortrait(float DoTime);
  Routine IE_StandLow();
  bool numberInTheWay() const;
  bool menuInTheWay() const;
  std::optional<bool> bossNameLow() const;
  void stepAside(bool nameStandsLow);

  Object* portrait_ = nullptr;
  Object* low_ = nullptr;
  Object* picture_ = nullptr;
  Object* title_ = nullptr;
  Vec2 portraitRest_{0}, pictureRest_{0}, titleRest_{0};
  bool aside_ = false;    // the portrait has given way
  bool leaving_ = false;  // it sweeps out
};

}  // namespace qv
