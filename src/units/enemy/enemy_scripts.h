// The scripted skills that an enemy's clip can start by name.
#pragma once

#include "engine/core/strings.h"
#include "units/timeline.h"

namespace qv {

const StringMap<Timeline>& enemyScripts();

}  // namespace qv
