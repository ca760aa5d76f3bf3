// A princess says one line, as for a refusal. The dialogue player lies above the shell, so it is called by name.
#pragma once

#include <string>
#include <string_view>

#include "data/princess_types.h"

namespace qv {

class Scene;

// The script entry in which she says the text, in white.
std::string speakerEntry(PrincessType speaker, std::string_view text, std::string_view face = "Basic");

void speakText(Scene& scene, PrincessType speaker, std::string_view text);
void speakWord(Scene& scene, PrincessType speaker, std::string_view wordKey);

}  // namespace qv
