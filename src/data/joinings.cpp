/*
 * Reads from the story's scripts who joins and when, and tells whether the player's best run has
 * passed that point.
 */
#include "data/joinings.h"

#include "data/keys.h"
#include "engine/store/prefs.h"

namespace qv {

std::vector<Joining> joiningsIn(pugi::xml_node story) {
  std::vector<Joining> joinings;
  for (const pugi::xml_node script : story.children("script")) {
    const std::optional<PrincessType> who = named<PrincessType>(script.attribute("joins").as_string());
    if (!who) continue;
    // A missing day must stay distinct from day 0, which as_int alone would give for both.
    const pugi::xml_attribute day = script.attribute("day");
    joinings.push_back({*who, script.attribute("chapter").as_int(), day ? std::optional(day.as_int()) : std::nullopt,
                        named<Dungeon>(script.attribute("dungeon").as_string()), script.attribute("cleared").as_int()});
  }
  return joinings;
}

bool pastHerFloor(const Prefs& prefs, const Joining& joining) {
  // Strictly more: with `cleared` 10, a best of 11 is needed. Without a dungeon the answer is no.
  return joining.dungeon && prefs.getInt(keys::bestClearCount(*joining.dungeon)) > joining.cleared;
}

}  // namespace qv
