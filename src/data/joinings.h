// When the story brings a princess in, as the story's scripts that do so tell it under "joins".
#pragma once

#include <optional>
#include <pugixml.hpp>
#include <string_view>
#include <vector>

#include "data/dungeons.h"
#include "data/princess_types.h"

namespace qv {

class Prefs;

// The story's scripts, by their path among the resources.
inline constexpr std::string_view kStoryPath = "Story/Scenario";

// She joins at the end of a battle: on a day of a chapter, or on a count of cleared floors of a dungeon.
struct Joining {
  PrincessType who;
  int chapter = 0;
  std::optional<int> day;
  std::optional<Dungeon> dungeon;
  int cleared = 0;  // the floors of that dungeon cleared before the battle
};

// In the scripts' order; a script that names nobody, or nobody known, brings nobody in.
std::vector<Joining> joiningsIn(pugi::xml_node story);

// Whether the best clear of her dungeon has gone past the battle in which she joins; never for a joining by day.
bool pastHerFloor(const Prefs& prefs, const Joining& joining);

}  // namespace qv
