// A princess says one line, as for a refusal. The dialogue player lies above the shell, so it is called by name.
#pragma once

#include <string_view>

#include "data/princess_types.h"

namespace qv {

class Scene;

void speakText(Scene& scene, PrincessType speaker, std::string_view text);
void speakWord(Scene& scene, PrincessType speaker, std::string_view wordKey);

}  // namespace qv
