// A princess says one line, as for a refusal. The dialogue player lies above the shell, so it is called by name.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/princess_types.h"

namespace qv {

class Scene;

// The script entry in which she says the text, in white.
std::string speakerEntry(PrincessType speaker, std::string_view text, std::string_view face = "Basic");

void speakText(Scene& scene, PrincessType speaker, std::string_view text);
void speakWord(Scene& scene, PrincessType speaker, std::string_view wordKey);
// One line after the other, each waiting for its tap.
void speakWords(Scene& scene, PrincessType speaker, std::span<const std::string_view> wordKeys);

}  // namespace qv
