// A real battle in which nobody acts unasked and nobody falls by chance.
#pragma once

#include "data/princess_types.h"
#include "playtest/driver.h"

namespace qv::sheet {

struct Casting {
  std::string backdrop = "A";
  std::string team = "ABDCE";  // the five slots' letters, "-" for an empty one, and then the number of a skin
  std::vector<std::string> enemies = {"A", "B", "D"};
};

void setTheStage(playtest::Driver& driver, const Casting& casting);
// Five letters, "-" for an empty slot, and then the number of a skin; each at level 1.
void pickTheTeam(Prefs& prefs, std::string_view team, TeamType side = TeamType::A);

}  // namespace qv::sheet
