// What is seen when a boss takes the field: it rears up, the ground shakes, and its name crosses the screen.
#pragma once

#include "engine/engine.h"

namespace qv {

class Enemy_Cntr;

void announce(Enemy_Cntr& boss);

// The boss's name across the top of the field. A menu or a prompt over the princesses needs that place, and numbers
// rise into it: once either comes, the name stands on a plate at the foot of the field instead, where it covers
// nothing.
class BossBanner : public Component {
 public:
  void name(const std::string& title);

 private:
  void onCreate() override;
  void onUpdate() override;
  bool numberInTheBand() const;

  Object* wide_ = nullptr;
  Object* low_ = nullptr;
};

}  // namespace qv
