#include "story/script.h"

#include <fmt/core.h>

namespace qv {

std::string actorName(PrincessType princess) { return "Princess_" + nameOf(princess); }

std::string speakerEntry(PrincessType speaker, std::string_view text, std::string_view face) {
  return fmt::format("Character:{}|Face:{}|Color:White|Text:{}", actorName(speaker), face, text);
}

float readingTime(std::string_view text) {
  // Counted in UTF-16 units: one for each lead byte, and two for a letter of four bytes.
  int units = 0;
  for (const unsigned char byte : text) units += (byte & 0xC0) == 0x80 ? 0 : byte >= 0xF0 ? 2 : 1;
  return static_cast<float>(units) * 0.12f + 2;
}

}  // namespace qv
