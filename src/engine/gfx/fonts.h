// What text layout needs to know about the typefaces.
#pragma once

#include "engine/core/words.h"

namespace qv {

class Fonts {
 public:
  virtual ~Fonts() = default;

  // How far the pen moves, as a share of the em. Cheap after the first call for a glyph.
  virtual float advance(char32_t code, Language face, bool bold) = 0;
  virtual bool has(char32_t code, Language face) = 0;
};

}  // namespace qv
