// The scripted skills that an enemy's clip can start by name. Those of the Reflections are the princesses' own, turned
// about (see skill_scripts.h).
#pragma once

#include "engine/core/strings.h"
#include "units/timeline.h"

namespace qv {

const StringMap<Timeline>& enemyScripts();

}  // namespace qv
