// The scripted skills of the princesses, as timelines.
#pragma once

#include "units/timeline.h"

namespace qv {

// What a skill's clip starts by that name; none for any other name.
const Timeline* skillScript(std::string_view name);
// The hit sequence of the attack that is cast by that name; none for one that has no hits.
const Timeline* castScript(std::string_view name);

}  // namespace qv
