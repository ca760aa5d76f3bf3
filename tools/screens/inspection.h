// The rules that every frame a player stops to look at must keep.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace qv::screens {

// One line for each shown text that does not fit or is too small to read, each control too small or off screen, each
// text that overlaps another text or a control not its own, and each window that stands over other things without a
// cover.
std::vector<std::string> flawsOf(Scene& scene);

}  // namespace qv::screens
