// The scripted skills of the princesses, as timelines. Her Reflection plays the same ones, turned about.
#pragma once

#include <map>
#include <optional>

#include "units/princess/blows.h"
#include "units/timeline.h"

namespace qv {

// A blow of a skill's script, as a princess lands it: her skill in that slot gives its level. Her Reflection lands the
// enemy key of the same reach as hard, unless it is told otherwise here.
struct Blow {
  SkillType type;
  int slot;
  float power = 1;
  std::optional<std::string_view> reflectedKey = {};
  std::optional<float> reflectedPower = {};
};

// Which way the unit that plays a skill faces, and how its blows land. A timeline is written for a princess, who faces
// right; turned about, it looks to the left, and its points on the field are those of the other side.
struct Facing {
  bool turned;
  Timeline (*strike)(const Blow& blow);
};

using SkillScripts = std::map<std::string_view, Timeline>;

// What the skills' clips start by name, for a unit that faces that way.
SkillScripts skillScripts(const Facing& facing);

// What a princess's skill clip starts by that name; none for any other name.
const Timeline* skillScript(std::string_view name);
// The hit sequence of the attack that is cast by that name; none for one that has no hits.
const Timeline* castScript(std::string_view name);

}  // namespace qv
