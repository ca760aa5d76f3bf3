#include "story/script.h"

namespace qv {

std::string actorName(PrincessType princess) { return "Princess_" + nameOf(princess); }

float readingTime(std::string_view text) {
  // Counted in UTF-16 units: one for each lead byte, and two for a letter of four bytes.
  int units = 0;
  for (const unsigned char byte : text) units += (byte & 0xC0) == 0x80 ? 0 : byte >= 0xF0 ? 2 : 1;
  return static_cast<float>(units) * 0.12f + 2;
}

}  // namespace qv
