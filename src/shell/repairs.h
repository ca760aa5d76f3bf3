// The repairs of a save that support can hand a player a code for. The codes are in content/settings.xml.
#pragma once

#include <string_view>

namespace qv {

class Scene;

// False, and nothing changes, unless the text is exactly one of the codes.
bool runRepair(Scene& scene, std::string_view code);

}  // namespace qv
