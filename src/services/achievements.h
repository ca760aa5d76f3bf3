// The 182 achievements, made by three rules: a princess joins, a princess reaches a level, a boss falls so many times.
#pragma once

#include <string>
#include <vector>

namespace qv {

struct Achievement {
  enum class Kind { Join, Level, Kill };

  Kind kind;
  char subject;  // the letter of a princess, or of a boss
  int goal;      // the level or the number of kills; 0 for a join
  // Also the key of the flag that says the platform has confirmed it.
  std::string name;
};

// In the order in which the save string carries their flags.
const std::vector<Achievement>& achievementTable();

}  // namespace qv
