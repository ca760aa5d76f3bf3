// A careless player with a short attention span. She tries whatever she has tried least, and now and then makes for a
// battle or fights one in earnest, so that she also sees what lies behind a win.
#pragma once

#include "playtest/driver.h"

namespace qv::playtest {

class Monkey {
 public:
  explicit Monkey(Driver& driver) : driver_(driver), random_(driver.random()) {}

  // One gesture and a pause. Launches the game again if it has quit.
  void act();
  // Answers or closes one thing that is in the way. False if she sees nothing to close.
  bool closeSomething();
  // One step on the shortest road to the next battle.
  void goOnward();

 private:
  enum class Mood { Roam, Onward };
  // Controls that do the same job count as one choice, or a hundred bag slots would crowd out every button.
  struct Choice {
    std::string job;
    std::vector<Object*> controls;
  };
  using Choices = std::vector<Choice>;

  void changeMood();
  void roam();
  void tap();
  void drag();
  void hold();
  void type();
  Choices choices(Gesture gesture) const;
  std::optional<Vec2> choose(Choices from);
  bool tapJob(const std::function<bool(std::string_view job)>& wanted);
  Vec2 anywhere();
  Vec2 aim(Gesture gesture);

  Driver& driver_;
  Random& random_;
  StringMap<int> tried_;
  Mood mood_ = Mood::Roam;
  std::chrono::duration<double> moodEnds_{0};
};

}  // namespace qv::playtest
