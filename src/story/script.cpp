#include "story/script.h"

namespace qv {

float readingTime(std::string_view text) {
  // Counted in UTF-16 units: one for each lead byte, and two for a letter of four bytes.
  int units = 0;
  for (const unsigned char byte : text) {
    if ((byte & 0xC0) != 0x80) units += byte >= 0xF0 ? 2 : 1;
  }
  return static_cast<float>(units) * 0.12f + 2;
}

}  // namespace qv
